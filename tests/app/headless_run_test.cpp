/*
 * Runs the built game as a separate process without a window and judges it from outside: by its
 * exit code, its printed lines and the JSON trace it writes. Each test puts any input script it
 * needs into a temporary folder, builds a shell command around it, runs it to the end and only
 * then reads the results. Exit code 0 is expected of a good run, 1 of a run whose script missed a
 * tap, and 2 of a request refused at the start. Frame numbers stand for time throughout, at 60
 * frames a second.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>

#include "app_test_support.h"

namespace {

// Each line of the trace is one JSON object. The parser throws on a malformed or half-written
// line, so a broken trace fails the calling test instead of being read in part. A missing file is
// best caught by checking that the result is not empty.
std::vector<nlohmann::json> readTrace(const std::filesystem::path& p) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(apptest::readFile(p));
    std::string line;
    while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// gtest builds a new fixture for each test, so each gets its own folder and save data. data() and
// path() return shell-quoted text for command lines only; file access in the tests goes through
// tmp_ directly, since the quotes would become part of the name.
class HeadlessRun : public testing::Test {
protected:
    std::string data() const { return apptest::quoted((tmp_ / "data").string()); }
    std::string path(const std::string& name) const {
        return apptest::quoted((tmp_ / name).string());
    }
    apptest::TempDir tmp_;
};

// The way a tester drives the game: tap play, steer, and read back what happened.
TEST_F(HeadlessRun, ScriptAndTraceRoundTrip) {
    apptest::writeFile(tmp_ / "drive.txt",
                       "# start the level, steer both ways, watch a second\n"
                       "tap HandPanel\n"
                       "swipe 150 0.5\n"
                       "swipe -150 0.5\n"
                       "wait 1\n"
                       "quit\n");
    apptest::Result r = apptest::run(
        apptest::rimrush("run --headless --stats --seed 5 --data-dir " + data() + " --script " +
                         path("drive.txt") + " --trace " + path("trace.jsonl")),
        tmp_);
    ASSERT_EQ(r.code, 0) << r.err;
    std::vector<nlohmann::json> lines = readTrace(tmp_ / "trace.jsonl");
    ASSERT_FALSE(lines.empty());

    int64_t lastFrame = 0;
    std::vector<nlohmann::json> loads;
    // Points into lines, which must not grow or be moved while this is in use. Only the first
    // level_started is kept.
    const nlohmann::json* started = nullptr;
    for (const auto& l : lines) {
        int64_t frame = l.at("frame");
        // Equal frames are fine, as several events can fall in one frame; going backwards is not.
        EXPECT_GE(frame, lastFrame) << l.dump();
        // Time must follow the frame count, not the wall clock: frame 90 has to carry 1.5 seconds,
        // to within 0.0001.
        EXPECT_NEAR(l.at("time").get<double>(), static_cast<double>(frame) / 60.0, 1e-4)
            << l.dump();
        lastFrame = frame;
        if (l["event"] == "scene_load") loads.push_back(l);
        // The event is tested first because name is read only on analytics entries; looking up an
        // absent key in a const JSON object is undefined.
        if (l["event"] == "analytics" && l["name"] == "level_started" && !started) started = &l;
    }
    ASSERT_GE(loads.size(), 2u);
    EXPECT_EQ(loads[0]["index"], 0);
    EXPECT_EQ(loads[0]["name"], "start");
    EXPECT_EQ(loads[0]["mode"], "single");
    EXPECT_EQ(loads[1]["name"], "level01");
    ASSERT_NE(started, nullptr) << "the tap on the play panel did not start the level";
    EXPECT_EQ((*started)["level"], "1");
    // Strictly later than the load: the level starts by the tap, not by the scene opening.
    EXPECT_GT((*started)["frame"].get<int64_t>(), loads[1]["frame"].get<int64_t>());
    // The run lasts as long as the script: the tap, two half-second swipes, a second of
    // waiting, then the quit.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r.out, m, std::regex(R"(stats frames=(\d+) )"))) << r.out;
    int64_t frames = std::stoll(m[1]);
    // Two swipes of 0.5 seconds are 30 frames each and the wait is 60, which makes 120 frames
    // after the start. The upper bound leaves ten more for the steps between commands.
    EXPECT_GE(frames, (*started)["frame"].get<int64_t>() + 120);
    EXPECT_LE(frames, (*started)["frame"].get<int64_t>() + 130);
    EXPECT_GE(frames, lastFrame);
    EXPECT_EQ(r.out.find("level display="), std::string::npos) << "no level was finished";
}

// A tap may name the words on a button; one that never shows is skipped after a while.
TEST_F(HeadlessRun, TapsFindButtonsByTheirLabelAndGiveUpOnWhatNeverShows) {
    // The order matters: the second tap can only work if the player moves on from the first, and
    // its target is given by label, spaces included.
    apptest::writeFile(tmp_ / "drive.txt",
                       "tap No Such Button\n"
                       "tap tap to play\n"
                       "wait 0.5\n"
                       "quit\n");
    apptest::Result r =
        apptest::run(apptest::rimrush("run --headless --data-dir " + data() + " --script " +
                                      path("drive.txt") + " --trace " + path("trace.jsonl")),
                     tmp_);
    // The run went on, but a tap that found nothing fails it.
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_NE(r.err.find("1 tap(s) found nothing to tap"), std::string::npos) << r.err;
    // -1 means not seen, so the checks below also fail when an event is absent altogether.
    int64_t skippedAt = -1, startedAt = -1;
    for (const auto& l : readTrace(tmp_ / "trace.jsonl")) {
        if (l["event"] == "log" &&
            l["text"].get<std::string>().find("tap No Such Button") != std::string::npos)
            skippedAt = l["frame"];
        if (l["event"] == "analytics" && l["name"] == "level_started") startedAt = l["frame"];
    }
    ASSERT_GE(skippedAt, 0) << "the missing target was not reported";
    // The patience is ten seconds, 600 frames; two frames of slack put the limit at 598.
    EXPECT_GE(skippedAt, 60 * 10 - 2) << "gave up before the patience ran out";
    EXPECT_GT(startedAt, skippedAt) << "the labelled button was not tapped after the skip";
}

TEST_F(HeadlessRun, AutoplayFinishesALevelAndReportsIt) {
    apptest::Result r = apptest::run(
        apptest::rimrush("run --headless --autoplay --levels 1 --stats --seed 1 --data-dir " +
                         data()),
        tmp_);
    ASSERT_EQ(r.code, 0) << r.err;
    // Group 1 is the result, group 2 the banked sum and group 3 the money held. Either outcome is
    // accepted, since the test is about the report and not about how well the level was driven.
    std::regex level(
        R"(level display=1 scene=1 result=(complete|failed) wheels=\d+ cash=\d+ multiplier=\d+\.\d )"
        R"(banked=(-?\d+) money=(-?\d+) seconds=\d+\.\d)");
    std::regex stats(
        R"(stats frames=\d+ sim_seconds=[\d.]+ wall_seconds=[\d.]+ speed=[\d.]+ frame_us_mean=[\d.]+ )"
        R"(frame_us_p99=[\d.]+ peak_rss_mb=[\d.]+)");
    std::istringstream out(r.out);
    std::string line;
    int levels = 0, statLines = 0;
    while (std::getline(out, line)) {
        std::smatch m;
        if (line.rfind("level ", 0) == 0) {
            ++levels;
            // regex_match must cover the whole line, so an added or reordered field fails here.
            // The assert also stops the test before the groups of a failed match are compared.
            ASSERT_TRUE(std::regex_match(line, m, level)) << line;
            // A first level on a fresh save: everything there is was banked by it.
            EXPECT_EQ(m[2], m[3]) << line;
        } else if (line.rfind("stats ", 0) == 0) {
            ++statLines;
            EXPECT_TRUE(std::regex_match(line, stats)) << line;
        }
    }
    EXPECT_EQ(levels, 1) << r.out;
    EXPECT_EQ(statLines, 1) << r.out;
    // Searching back from size - 2 steps over the final newline and finds the one before the last
    // line. For "a\nstats x\n", of 10 characters, the search starts at 8, finds 1, and the last
    // line begins at 2. With a single line, npos + 1 wraps to 0, its start.
    EXPECT_EQ(r.out.substr(r.out.rfind('\n', r.out.size() - 2) + 1, 6), "stats ")
        << "stats come last";
}

TEST_F(HeadlessRun, MaxSecondsStopsOnGameTime) {
    apptest::Result r = apptest::run(apptest::rimrush("run --headless --max-seconds 2 --data-dir " +
                                                      data() + " --trace " + path("trace.jsonl")),
                                     tmp_);
    ASSERT_EQ(r.code, 0) << r.err;
    // Two seconds of game time are 120 frames, so no event may carry a later frame.
    for (const auto& l : readTrace(tmp_ / "trace.jsonl")) EXPECT_LE(l["frame"].get<int64_t>(), 120);
}

TEST_F(HeadlessRun, ABadScriptLineStopsBeforeAnythingRuns) {
    apptest::writeFile(tmp_ / "bad.txt", "wait 1\nswipe far 1\n");
    apptest::Result r =
        apptest::run(apptest::rimrush("run --headless --data-dir " + data() + " --script " +
                                      path("bad.txt") + " --trace " + path("trace.jsonl")),
                     tmp_);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("bad.txt:2:"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("horizontal distance"), std::string::npos) << r.err;
    // Neither the save folder nor the trace may exist: the script has to be parsed in full before
    // anything is created.
    EXPECT_FALSE(std::filesystem::exists(tmp_ / "data"));
    EXPECT_FALSE(std::filesystem::exists(tmp_ / "trace.jsonl"));
}

TEST_F(HeadlessRun, AnUnknownSceneIsNamedWithTheChoices) {
    apptest::Result r =
        apptest::run(apptest::rimrush("run --headless --scene level99 --data-dir " + data()), tmp_);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("--scene level99"), std::string::npos) << r.err;
    // The refusal must also list valid names; start is one of them.
    EXPECT_NE(r.err.find("start"), std::string::npos) << r.err;
}

}  // namespace

namespace {

// --scene on a level of the build list plays that level, with the level sequencer the
// start scene leaves behind; a scene file outside the build list opens on its own; names
// that leave the content folder are refused like unknown ones.
class StartingScene : public HeadlessRun {};

TEST_F(StartingScene, ALevelOfTheBuildListIsPlayable) {
    apptest::Result r = apptest::run(
        apptest::rimrush("run --headless --autoplay --levels 1 --scene level02 --data-dir " +
                         data()),
        tmp_);
    ASSERT_EQ(r.code, 0) << r.err;
    // The field is matched up to the next one, so scene=20 would not pass for scene=2.
    EXPECT_NE(r.out.find(" scene=2 result="), std::string::npos) << r.out;
    EXPECT_EQ(r.err.find("MissingReference"), std::string::npos) << r.err;
}

TEST_F(StartingScene, ASceneFileOutsideTheBuildListOpensOnItsOwn) {
    apptest::Result r = apptest::run(
        apptest::rimrush("run --headless --max-seconds 3 --scene toolkit_showcase --trace " +
                         path("t.jsonl") + " --data-dir " + data()),
        tmp_);
    ASSERT_EQ(r.code, 0) << r.err;
    std::vector<nlohmann::json> trace = readTrace(tmp_ / "t.jsonl");
    int loads = 0;
    for (const nlohmann::json& e : trace) {
        if (e["event"] == "scene_load") {
            ++loads;
            EXPECT_EQ(e["name"], "toolkit_showcase");
        }
        // In log entries level is the severity, while in analytics entries it is the level's
        // number, hence the check on the event first.
        EXPECT_FALSE(e["event"] == "log" && e["level"] == "error") << e.dump();
    }
    // One load means that the start scene was not opened on the way.
    EXPECT_EQ(loads, 1);
}

TEST_F(StartingScene, NamesOutsideTheContentFolderAreRefused) {
    // A relative path that climbs out, an absolute path, and one that climbs out from inside a
    // subfolder.
    for (const char* name : {"../content/scenes/start", "/etc/passwd", "scenes/../../x"}) {
        apptest::Result r = apptest::run(apptest::rimrush(std::string("run --headless --scene ") +
                                                          name + " --data-dir " + data()),
                                         tmp_);
        EXPECT_EQ(r.code, 2) << name;
        EXPECT_NE(r.err.find("no such scene"), std::string::npos) << r.err;
    }
}

}  // namespace
