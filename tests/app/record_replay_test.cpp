#include <gtest/gtest.h>

#include <regex>

#include "app_test_support.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        if (!l.empty()) out.push_back(l);
    return out;
}

// Three short levels, so a whole session takes seconds of game time: two won (the
// second with cash only), the third lost by a car that does not steer for its wheels.
const char* kShortLevels[][2] = {
    {"level01", "title Short 1\nfinish 60\n20 wheel\n"},
    {"level02", "title Short 2\nfinish 60\n20 cash repeat=3 gap=4\n"},
    {"level03", "title Short 3\nfinish 100\n16 wheel x=4.5 repeat=5 gap=5\n+35 wall\n+10 wall\n"},
};

// The session a tester plays in the window: two upgrades, swipes both ways, three levels,
// the last one lost and retried.
const char* kSession =
    "tap SMASH POWER\n"
    "wait 0.3\n"
    "tap MAX WALL\n"
    "tap TAP TO PLAY\n"
    "swipe 60 0.3\n"
    "swipe -60 0.3\n"
    "tap CLAIM\n"
    "tap TAP TO PLAY\n"
    "swipe -40 0.2\n"
    "tap CLAIM\n"
    "tap TAP TO PLAY\n"
    "tap RETRY\n"
    "wait 0.5\n"
    "quit\n";

// One recorded window session, shared by the tests: recording it takes the session's
// game time in real time.
class RecordReplay : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!apptest::onPath("xvfb-run") || !apptest::onPath("python3")) return;
        dir_ = new apptest::TempDir();
        const apptest::TempDir& d = *dir_;
        // The game's own content and level tool, with three short levels put in.
        fs::path tools = fs::path(RIMRUSH_CONTENT_DIR).parent_path() / "tools";
        std::error_code ec;
        fs::create_directories(d / "game/tools/levels", ec);
        fs::create_directories(d / "game/content", ec);
        fs::copy(RIMRUSH_CONTENT_DIR, d / "game/content", fs::copy_options::recursive, ec);
        if (!ec) fs::copy(tools / "levelgen.py", d / "game/tools/levelgen.py", ec);
        if (!ec)
            fs::copy(tools / "levels", d / "game/tools/levels", fs::copy_options::recursive, ec);
        if (ec) {
            setupError_ = "copying the game's content and tools: " + ec.message();
            return;
        }
        for (const auto& l : kShortLevels)
            apptest::writeFile(d / ("game/tools/levels/" + std::string(l[0]) + ".lvl"), l[1]);
        apptest::Result gen =
            apptest::run("python3 " + apptest::quoted((d / "game/tools/levelgen.py").string()), d);
        if (gen.code != 0) {
            setupError_ = "levelgen: " + gen.err;
            return;
        }
        apptest::writeFile(d / "session.txt", kSession);
        apptest::Result money =
            apptest::run(rim("prefs --data-dir " + q(d / "window") + " set Money float 5000"), d);
        if (money.code != 0) {
            setupError_ = "prefs: " + money.err;
            return;
        }
        recorded_ = apptest::run(
            "RIMRUSH_CONTENT=" + q(d / "game/content") + " xvfb-run -a -s '-screen 0 540x960x24' " +
                apptest::quoted(RIMRUSH_BIN) + " play --data-dir " + q(d / "window") +
                " --script " + q(d / "session.txt") + " --record " + q(d / "rec.txt"),
            d);
        windowStored_ = apptest::run(rim("prefs list --data-dir " + q(d / "window")), d).out;
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    void SetUp() override {
        if (!dir_) GTEST_SKIP() << "xvfb-run or python3 is not installed";
        ASSERT_TRUE(setupError_.empty()) << setupError_;
        ASSERT_EQ(recorded_.code, 0) << recorded_.err;
    }

    static std::string q(const fs::path& p) { return apptest::quoted(p.string()); }
    static std::string rim(const std::string& args) {
        return apptest::rimrush(args, (*dir_ / "game/content").string());
    }
    static const apptest::TempDir& dir() { return *dir_; }

    // A headless replay into a fresh data folder.
    struct Replay {
        apptest::Result run;
        std::string stored;
        std::string trace;
    };
    Replay replay(const std::string& recording, const std::string& name) {
        Replay r;
        fs::path data = dir() / ("data-" + name), trace = dir() / ("trace-" + name);
        r.run = apptest::run(rim("run --headless --data-dir " + q(data) + " --script " +
                                 q(dir() / recording) + " --trace " + q(trace)),
                             scratch_);
        r.stored = apptest::run(rim("prefs list --data-dir " + q(data)), scratch_).out;
        r.trace = apptest::readFile(trace);
        return r;
    }

    apptest::TempDir scratch_;
    static inline apptest::TempDir* dir_ = nullptr;
    static inline std::string setupError_;
    static inline apptest::Result recorded_;
    static inline std::string windowStored_;
};

TEST_F(RecordReplay, AWindowSessionReplaysHeadlessToTheSameLevelsStoredValuesAndTrace) {
    std::string rec = apptest::readFile(dir() / "rec.txt");
    std::vector<std::string> lines = linesOf(rec);
    ASSERT_GE(lines.size(), 3u) << rec;
    EXPECT_TRUE(std::regex_match(
        lines[0], std::regex("recording version=\\S+ seed=24301 scene=0 size=540x960 step=fixed")))
        << lines[0];
    EXPECT_EQ(lines[1], "stored float \"Money\" 5000");
    EXPECT_EQ(lines.back(), "quit");
    // The buttons pressed on their centres are named; the swipes are drags, a move a frame.
    for (const char* want : {"\ntap SmashPowerButton\n", "\ntap MaxWallButton\n",
                             "\ntap ClaimButton\n", "\ntap RetryButton\n", "\nmove ", "\nrelease "})
        EXPECT_NE(rec.find(want), std::string::npos) << want << "\n" << rec;
    std::string recordedTrace = apptest::readFile(dir() / "rec.txt.trace");
    ASSERT_FALSE(recordedTrace.empty());

    std::vector<Replay> runs;
    for (const char* name : {"a", "b", "c"}) runs.push_back(replay("rec.txt", name));
    for (const Replay& r : runs) {
        ASSERT_EQ(r.run.code, 0) << r.run.err;
        EXPECT_NE(r.run.err.find("the replay matches the recording"), std::string::npos)
            << r.run.err;
        EXPECT_EQ(r.run.out, recorded_.out) << "the level lines the window printed";
        EXPECT_EQ(r.stored, windowStored_) << "the stored values the window left";
        EXPECT_EQ(r.trace, recordedTrace) << "event for event, as the window wrote it";
    }
    // Three levels: two won, the third lost.
    std::vector<std::string> levels = linesOf(runs[0].run.out);
    ASSERT_EQ(levels.size(), 3u) << runs[0].run.out;
    EXPECT_NE(levels[0].find("scene=1 result=complete"), std::string::npos) << levels[0];
    EXPECT_NE(levels[1].find("scene=2 result=complete"), std::string::npos) << levels[1];
    EXPECT_NE(levels[2].find("scene=3 result=failed"), std::string::npos) << levels[2];
}

// The tester started with another amount of cash than the recording says: the replay
// stops agreeing where the first purchase writes it, and says so.
TEST_F(RecordReplay, AChangedStoredValueIsReportedAtTheFrameWhereTheTracesPart) {
    std::string rec = apptest::readFile(dir() / "rec.txt");
    const std::string money = "stored float \"Money\" 5000";
    size_t at = rec.find(money);
    ASSERT_NE(at, std::string::npos);
    rec.replace(at, money.size(), "stored float \"Money\" 300");
    apptest::writeFile(dir() / "changed.txt", rec);
    fs::copy_file(dir() / "rec.txt.trace", dir() / "changed.txt.trace",
                  fs::copy_options::overwrite_existing);

    // The first line of the recorded trace that the change touches: the first purchase.
    std::string frame;
    for (const std::string& l : linesOf(apptest::readFile(dir() / "rec.txt.trace"))) {
        if (l.find("\"key\":\"Money\"") == std::string::npos) continue;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(l, m, std::regex("\"frame\":(\\d+)"))) << l;
        frame = m[1];
        break;
    }
    ASSERT_FALSE(frame.empty());

    Replay r = replay("changed.txt", "changed");
    EXPECT_EQ(r.run.code, 1) << r.run.err;
    EXPECT_NE(r.run.err.find("parts from the recording"), std::string::npos) << r.run.err;
    EXPECT_NE(r.run.err.find("at frame " + frame + " "), std::string::npos) << r.run.err;
    EXPECT_NE(r.run.err.find("recorded: {"), std::string::npos) << r.run.err;
    EXPECT_NE(r.run.err.find("\"value\":\"4900\""), std::string::npos) << r.run.err;
}

}  // namespace
