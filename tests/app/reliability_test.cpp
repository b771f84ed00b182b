// What the tools and a headless run say when something is wrong: a store that cannot be
// used, a value the game cannot use, a scene that does not load, progress that cannot be
// saved. Each exits non-zero with the reason and leaves the player's data as it was.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdlib>
#include <memory>

#include "app/prefs_notice.h"
#include "app/tool_commands.h"
#include "app_test_support.h"
#include "platform/core/gui.h"
#include "platform/core/prefs/prefs_store.h"
#include "platform/core/runtime.h"

namespace {

namespace fs = std::filesystem;

struct Output {
    int code;
    std::string out, err;
};

class PrefsTool : public testing::Test {
protected:
    Output prefs(const std::string& action, const std::string& key = "",
                 const std::string& type = "", const std::string& value = "") {
        app::PrefsOptions o;
        o.dataDir = dataDir.string();
        o.action = action;
        o.key = key;
        o.type = type;
        o.value = value;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        int code = app::runPrefs(o);
        std::string out = testing::internal::GetCapturedStdout();
        return {code, out, testing::internal::GetCapturedStderr()};
    }
    apptest::TempDir tmp_;
    fs::path dataDir = tmp_ / "data";
};

TEST_F(PrefsTool, SubnormalFloatsAreStoredAndTooSmallOnesRefusedBeforeAnythingIsCreated) {
    Output tiny = prefs("set", "Tiny", "float", "1e-50");
    EXPECT_EQ(tiny.code, 2);
    EXPECT_NE(tiny.err.find("too small for a 32-bit float"), std::string::npos) << tiny.err;
    EXPECT_FALSE(fs::exists(dataDir / "prefs.db"));

    for (const char* v : {"1e-39", "-1.4e-45", "1.17e-38"}) {
        Output set = prefs("set", "Tiny", "float", v);
        EXPECT_EQ(set.code, 0) << v << ": " << set.err;
        Output get = prefs("get", "Tiny");
        EXPECT_EQ(get.code, 0) << get.err;
        EXPECT_EQ(static_cast<float>(std::strtod(get.out.c_str(), nullptr)),
                  static_cast<float>(std::strtod(v, nullptr)))
            << v << " read back as " << get.out;
    }
}

TEST_F(PrefsTool, ValuesTheGameCannotUseAreRefusedWithTheRange) {
    struct Refused {
        const char* key;
        const char* type;
        const char* value;
        const char* range;
    };
    const Refused cases[] = {
        {"SmashPower", "int", "-10", "an int from 2 to 1000"},
        {"SmashPower", "float", "12", "an int from 2 to 1000"},
        {"SmashPower", "text", "strong", "an int from 2 to 1000"},
        {"MaximumWall", "float", "100000", "a float from 0.8 to 200"},
        {"MaximumWall", "float", "3.4e38", "a float from 0.8 to 200"},
        {"SmashUpLevel", "int", "0", "an int from 1 to 1000"},
        {"_currentLeveIndex", "int", "-5", "an int from 0 to"},
        {"_currentLeveIndex", "int", "999", "an int from 0 to"},
        {"_bonusLevelIndex", "int", "-1", "an int from 0 to"},
    };
    ASSERT_EQ(prefs("set", "SmashPower", "int", "12").code, 0);
    for (const Refused& c : cases) {
        Output r = prefs("set", c.key, c.type, c.value);
        EXPECT_EQ(r.code, 2) << c.key << " " << c.value;
        EXPECT_NE(r.err.find(c.key), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.range), std::string::npos) << r.err;
    }
    EXPECT_EQ(prefs("list").out, "SmashPower\tint\t12\n");
    // The edges of the ranges are values the game uses.
    EXPECT_EQ(prefs("set", "SmashPower", "int", "2").code, 0);
    EXPECT_EQ(prefs("set", "MaximumWall", "float", "200").code, 0);
    EXPECT_EQ(prefs("set", "_currentLeveIndex", "int", "1").code, 0);
}

// Another program holds the file for itself: list and get say so and fail, rather than
// printing nothing or "no stored value", and the file is left as it was.
TEST_F(PrefsTool, ListAndGetOnALockedStoreFailWithTheReason) {
    ASSERT_EQ(prefs("set", "Money", "float", "250").code, 0);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dataDir / "prefs.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    for (const char* action : {"list", "get"}) {
        Output r = prefs(action, "Money");
        EXPECT_EQ(r.code, 1) << action;
        EXPECT_EQ(r.out, "") << action;
        EXPECT_NE(r.err.find("prefs.db"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("locked"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("no stored value"), std::string::npos) << r.err;
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(prefs("get", "Money").out, "250\n");
}

// A store SQLite refuses to open (a path longer than it takes) is reported, not replaced.
TEST_F(PrefsTool, AStoreThatCannotBeOpenedIsReportedAndKept) {
    for (int i = 0; i < 3; ++i) dataDir /= std::string(200, char('a' + i));
    ASSERT_EQ(prefs("list").code, 0);  // nothing there yet: nothing to say
    fs::create_directories(dataDir);
    apptest::writeFile(dataDir / "prefs.db", "");
    Output r = prefs("list");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("cannot be opened"), std::string::npos) << r.err;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dataDir)) files += entry.exists();
    EXPECT_EQ(files, 1) << "the store was moved aside or added to";
}

TEST(PrefsToolBinary, ASubnormalFloatIsNoUnexpectedError) {
    apptest::TempDir tmp;
    std::string data = apptest::quoted((tmp / "data").string());
    apptest::Result r =
        apptest::run(apptest::rimrush("prefs --data-dir " + data + " set Tiny float 1e-39"), tmp);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err.find("unexpected"), std::string::npos) << r.err;
}

class RunExitCode : public testing::Test {
protected:
    apptest::Result run(const std::string& args, const std::string& env = "") {
        return apptest::run(env + apptest::rimrush("run --headless " + args), tmp_);
    }
    std::string data() const { return " --data-dir " + apptest::quoted((tmp_ / "data").string()); }
    apptest::TempDir tmp_;
};

TEST_F(RunExitCode, AnEmptySceneNameIsRefused) {
    apptest::Result r = run("--scene ''" + data());
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("empty scene name"), std::string::npos) << r.err;
}

// An asset file of content/scenes/ is no scene: the run stops at once and fails.
TEST_F(RunExitCode, AnAssetFileGivenAsASceneFails) {
    apptest::Result r = run("--scene materials/desert_dash --max-seconds 5" + data());
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_NE(r.err.find("did not load"), std::string::npos) << r.err;
}

// A scene that loads but logs faults while it wakes fails the run.
TEST_F(RunExitCode, ASceneWithLoadFaultsFails) {
    apptest::writeFile(tmp_ / "content/build.json", R"({"scenes": ["scenes/start"]})");
    apptest::writeFile(tmp_ / "content/scenes/start.json", R"({"objects": [
        {"id": "a", "name": "A", "components": [{"type": "LoadSceneController"}]}]})");
    apptest::Result r = apptest::run(
        apptest::rimrush("run --headless --max-seconds 1" + data(), (tmp_ / "content").string()),
        tmp_);
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_NE(r.err.find("fault"), std::string::npos) << r.err;
}

TEST_F(RunExitCode, ASoundRunSucceeds) {
    apptest::Result r = run("--max-seconds 2" + data());
    EXPECT_EQ(r.code, 0) << r.err;
}

// A data folder that is a file: the run plays in memory and then says progress was lost.
TEST_F(RunExitCode, ProgressThatCannotBeSavedFailsTheRun) {
    apptest::writeFile(tmp_ / "plain", "x");
    apptest::Result r = run("--max-seconds 1",
                            "RIMRUSH_DATA_DIR=" + apptest::quoted((tmp_ / "plain").string()) + " ");
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_NE(r.err.find("progress could not be saved"), std::string::npos) << r.err;
    EXPECT_EQ(apptest::readFile(tmp_ / "plain"), "x");
}

TEST(CheckTool, FoldersPipesAndDevicesAreNotFiles) {
    apptest::TempDir tmp;
    fs::create_directory(tmp / "folder");
    ASSERT_EQ(mkfifo((tmp / "pipe").c_str(), 0600), 0);
    for (const std::string& f :
         {(tmp / "folder").string(), (tmp / "pipe").string(), std::string("/dev/null")}) {
        apptest::Result r = apptest::run(apptest::rimrush("check " + apptest::quoted(f)), tmp);
        EXPECT_EQ(r.code, 1) << f;
        EXPECT_EQ(r.out, f + ": not a file\n");
    }
}

// A store that holds writes back (another program has the file locked) and takes them
// on the third retry.
class HeldBackStore : public rim::PrefsStore {
public:
    int retries = 0;
    rim::PrefsHealth health() const override {
        if (retries >= 3) return {};
        return {true, 2, "prefs.db is locked by another program"};
    }
    void retryPendingWrites() override { ++retries; }

protected:
    std::optional<rim::PrefsValue> load(std::string_view) const override { return {}; }
    bool save(std::string_view, const rim::PrefsValue&) override { return true; }
    bool contains(std::string_view) const override { return false; }
    bool erase(std::string_view) override { return true; }
    bool eraseAll() override { return true; }
    std::vector<std::pair<std::string, rim::PrefsValue>> entries() const override { return {}; }
};

bool noticeShown(rim::Runtime& rt) {
    for (const rim::GuiLabel& l : rim::Gui::labels(rt))
        if (l.text.rfind(app::PrefsNotice::kPrefix, 0) == 0 &&
            l.text.find("another program has the save file locked") != std::string::npos)
            return true;
    return false;
}

// While saves are held back the player sees why on every frame, and the store is asked
// to try again only every half second of game time, never more than once a frame.
TEST(PrefsNoticeModule, ShowsTheNoticeAndRetriesOnGameTimeUntilSaved) {
    rim::Runtime rt;
    auto store = std::make_shared<HeldBackStore>();
    rt.services().set<rim::PrefsStore>(store);
    rt.addModule(std::make_shared<app::PrefsNotice>());
    rim::Gui::setScreenSize(rt, {540, 960});
    std::vector<int> retriedAt;
    for (int frame = 0; frame < 120; ++frame) {
        int before = store->retries;
        rt.step(1.0f / 60.0f);
        if (store->retries != before) retriedAt.push_back(frame);
        EXPECT_LE(store->retries - before, 1);
        EXPECT_EQ(noticeShown(rt), store->retries < 3) << "frame " << frame;
    }
    // Retries half a second apart, ending with the one that saved.
    ASSERT_EQ(retriedAt.size(), 3u);
    EXPECT_EQ(retriedAt[1] - retriedAt[0], 30);
    EXPECT_EQ(retriedAt[2] - retriedAt[1], 30);
}

}  // namespace
