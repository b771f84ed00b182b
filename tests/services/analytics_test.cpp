/*
 * Checks two receivers of analytics events: a recorder that keeps them in memory and a writer that
 * appends one JSON object per line to a file. The file tests write through the service interface,
 * then read the file back and compare parsed values, so key order and spacing do not matter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/services/analytics_recorder.h"
#include "platform/services/json_lines_analytics.h"
#include "platform/testing/test_world.h"

namespace rim {
namespace {

namespace fs = std::filesystem;

// Each line must be a complete JSON value; parse() throws on anything else, a blank line included,
// and that fails the test.
std::vector<nlohmann::json> readLines(const fs::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) out.push_back(nlohmann::json::parse(line));
    return out;
}

struct TempDir {
    fs::path path;
    // The test's name keeps tests of one run apart. It is available only while a test is running,
    // so create a TempDir inside a test body.
    TempDir() {
        path = fs::temp_directory_path() /
               ("rimrush-analytics-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears leftovers of an earlier run but does not create the folder.
        fs::remove_all(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

TEST(Analytics, TheRecorderKeepsEventsWithTheirArguments) {
    testing::TestWorld w;
    auto& rec = static_cast<AnalyticsRecorder&>(installAnalytics(w.runtime()));
    Analytics* a = w.runtime().services().get<Analytics>();
    ASSERT_EQ(a, &rec);
    a->levelStarted("3");
    a->levelFinished(false, 0, "3");
    a->levelFinished(true, 0, "3");
    using K = AnalyticsRecorder::Kind;
    EXPECT_EQ(rec.events(),
              (std::vector<AnalyticsRecorder::Event>{{K::LevelStarted, "3", false, 0},
                                                     {K::LevelFinished, "3", false, 0},
                                                     {K::LevelFinished, "3", true, 0}}));
}

TEST(Analytics, JsonLinesAreAppendedToTheDataFolder) {
    TempDir dir;
    auto clock = std::make_shared<FixedClock>();
    clock->value = {2024, 5, 1, 10, 4, 9};
    // The folder does not exist yet, so the writer has to create it.
    fs::path file = JsonLinesAnalytics::defaultPath(dir.path);
    {
        // The inner block ends this writer before the next one opens the same file.
        JsonLinesAnalytics a(file, clock);
        a.levelStarted("1");
        a.levelFinished(true, 0, "1");
    }
    JsonLinesAnalytics again(file);  // a later session appends
    again.levelFinished(false, 7, "2");

    auto lines = readLines(file);
    ASSERT_EQ(lines.size(), 3u);
    // The clock's single digits are padded: 5, 1, 4 and 9 become 05, 01, 04 and 09.
    EXPECT_EQ(lines[0],
              nlohmann::json::parse(
                  R"({"event":"level_started","level":"1","time":"2024-05-01T10:04:09"})"));
    EXPECT_EQ(lines[1]["event"], "level_finished");
    EXPECT_EQ(lines[1]["success"], true);
    EXPECT_EQ(lines[1]["score"], 0);
    // The second writer was given no clock, and comparing the whole object shows that its line has
    // no "time" key.
    EXPECT_EQ(lines[2], nlohmann::json::parse(
                            R"({"event":"level_finished","level":"2","success":false,"score":7})"));
}

TEST(Analytics, AnUnwritableFileIsLoggedOnceAndTheGameGoesOn) {
    TempDir dir;
    fs::create_directories(dir.path);
    fs::path blocker = dir.path / "not-a-folder";
    // An ordinary file stands where the writer needs a folder, so the path below it cannot be
    // created.
    std::ofstream(blocker) << "x";
    LogCapture log;
    JsonLinesAnalytics a(blocker / "analytics.jsonl");
    a.levelStarted("1");
    a.levelStarted("2");
    // Two events fail to be written, but only one error is logged.
    EXPECT_EQ(log.errorCount(), 1u);
    EXPECT_TRUE(log.contains("analytics: cannot append to"));
}

TEST(Analytics, LevelTextIsEscapedAsJson) {
    TempDir dir;
    fs::path file = dir.path / "a.jsonl";
    JsonLinesAnalytics a(file);
    a.levelStarted("quote \" and\nnewline");
    // The writer is still alive here, so each event must reach the file during its own call. An
    // unescaped newline would split this event over two lines, and neither would parse.
    auto lines = readLines(file);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["level"], "quote \" and\nnewline");
}

}  // namespace
}  // namespace rim
