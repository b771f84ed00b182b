/*
 * Runs the built game headless as a separate process with `--scene` and judges it by its printed
 * level lines, its JSON trace and the prefs it leaves behind. Each test first stores progress at
 * level 3 through the prefs command, then plays another level on the same data folder, so any use
 * of the stored level shows up as a 3. The fixture's temporary folder holds the store, script and
 * trace, and its helpers turn the trace and the prefs listing into values to compare.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app_test_support.h"

namespace {

// `--scene LEVEL` plays that level as the player first reaches it from a fresh start: its
// display number and analytics level, retry reloading it, and the stored progress left as
// it was until the player goes on from it.
class LevelUnderTest : public testing::Test {
protected:
    // Quoted because it is pasted into a command line. The prefs commands and the game runs all
    // take this same folder, which is how they share one store.
    std::string data() const { return apptest::quoted((tmp_ / "data").string()); }
    std::string path(const std::string& name) const {
        return apptest::quoted((tmp_ / name).string());
    }
    // Writes both values through the game's own prefs command, one process per key. A failed
    // ASSERT leaves only this helper, not the test that called it.
    void storeProgress(int level, int display) {
        for (auto [key, value] :
             {std::pair{"_currentLeveIndex", level}, std::pair{"_currentDisplayIndex", display}}) {
            apptest::Result r =
                apptest::run(apptest::rimrush("prefs --data-dir " + data() + " set " + key +
                                              " int " + std::to_string(value)),
                             tmp_);
            ASSERT_EQ(r.code, 0) << r.err;
        }
    }
    // Maps each stored key to its value as text and drops the type column, so numbers are compared
    // as strings such as "3".
    std::map<std::string, std::string> stored() {
        apptest::TempDir scratch;
        apptest::Result r =
            apptest::run(apptest::rimrush("prefs --data-dir " + data() + " list"), scratch);
        std::map<std::string, std::string> out;
        std::istringstream rows(r.out);
        std::string line;
        while (std::getline(rows, line)) {
            // A row is key, type and value split by tabs: for "Money\tfloat\t250", a is 5 and b is
            // 11, giving "Money" and "250". Without a tab, a is npos and a + 1 wraps to 0, so the
            // second search fails too and the row is skipped.
            size_t a = line.find('\t'), b = line.find('\t', a + 1);
            if (b != std::string::npos) out[line.substr(0, a)] = line.substr(b + 1);
        }
        return out;
    }
    struct Events {
        std::vector<int> loads;
        std::vector<std::string> analytics;  // "started 7", "finished 7 false"
    };
    // Reads one JSON object per line and keeps scene loads and level analytics in the order they
    // were traced. A line that is not JSON throws and so fails the test.
    Events trace(const std::string& file) {
        Events e;
        std::istringstream in(apptest::readFile(tmp_ / file));
        std::string line;
        while (std::getline(in, line)) {
            nlohmann::json l = nlohmann::json::parse(line);
            if (l["event"] == "scene_load") e.loads.push_back(l["index"]);
            if (l["event"] == "analytics" && l["name"] == "level_started")
                e.analytics.push_back("started " + l["level"].get<std::string>());
            if (l["event"] == "analytics" && l["name"] == "level_finished")
                e.analytics.push_back("finished " + l["level"].get<std::string>() +
                                      (l["success"] ? " true" : " false"));
        }
        return e;
    }
    apptest::TempDir tmp_;
};

TEST_F(LevelUnderTest, ShowsTheNumberTheLevelIsFirstReachedAt) {
    // (scene, display number, analytics level): a bonus level reports the regular level
    // played before it.
    struct Case {
        const char* scene;
        int index, display;
        const char* level;
    };
    // The display numbers fit a count that includes bonus levels: level 7 shows as 8, and bonus03
    // as 15, which is 12 regular levels plus 3 bonus ones. A scene may be given by name or by
    // number.
    for (const Case& c : {Case{"level01", 1, 1, "1"}, Case{"7", 7, 8, "7"},
                          Case{"level20", 20, 24, "20"}, Case{"bonus03", 23, 15, "12"}}) {
        SCOPED_TRACE(c.scene);
        // Stored again for each case because the cases share one data folder. No case plays scene
        // 3, so following the stored progress could not pass unnoticed.
        storeProgress(3, 3);
        auto before = stored();
        apptest::Result r =
            apptest::run(apptest::rimrush("run --headless --autoplay --levels 1 --seed 2 --scene " +
                                          std::string(c.scene) + " --data-dir " + data() +
                                          " --trace " + path("t.jsonl")),
                         tmp_);
        ASSERT_EQ(r.code, 0) << r.err;
        // The closing space ends the number, so "scene=1 " cannot match "scene=16".
        std::string line = "level display=" + std::to_string(c.display) +
                           " scene=" + std::to_string(c.index) + " ";
        EXPECT_NE(r.out.find(line), std::string::npos) << r.out;
        Events e = trace("t.jsonl");
        EXPECT_EQ(e.loads, (std::vector<int>{0, c.index})) << "no detour through level 3";
        ASSERT_FALSE(e.analytics.empty());
        EXPECT_EQ(e.analytics[0], std::string("started ") + c.level);
        // Money and upgrades may change; where the player stands does not.
        auto after = stored();
        // Looking up a missing key yields an empty string, so a key absent both before and after
        // counts as unchanged, while one the run created does not.
        for (const char* key : {"_currentLeveIndex", "_currentDisplayIndex", "_bonusLevelIndex"})
            EXPECT_EQ(after[key], before[key]) << key;
    }
}

TEST_F(LevelUnderTest, RetryReloadsTheLevelAtItsNumber) {
    storeProgress(3, 3);
    // Level 16 is lost by a car that never steers.
    apptest::writeFile(tmp_ / "lose.txt",
                       "tap TAP TO PLAY\nwait 40\ntap RETRY\n"
                       "tap TAP TO PLAY\nwait 40\nquit\n");
    // The script plays the level twice and quits on the second loss, never going on to another
    // level.
    apptest::Result r = apptest::run(
        apptest::rimrush("run --headless --scene level16 --script " + path("lose.txt") +
                         " --data-dir " + data() + " --trace " + path("t.jsonl")),
        tmp_);
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string failed = "level display=19 scene=16 result=failed";
    size_t first = r.out.find(failed);
    ASSERT_NE(first, std::string::npos) << r.out;
    // Searching from first + 1 needs a second, separate line, so the retried attempt must again
    // carry display 19.
    EXPECT_NE(r.out.find(failed, first + 1), std::string::npos) << "the retry\n" << r.out;
    Events e = trace("t.jsonl");
    // The retry loads scene 16 directly, without passing through scene 0 again.
    EXPECT_EQ(e.loads, (std::vector<int>{0, 16, 16}));
    EXPECT_EQ(e.analytics, (std::vector<std::string>{"started 16", "finished 16 false",
                                                     "started 16", "finished 16 false"}));
    auto after = stored();
    EXPECT_EQ(after["_currentLeveIndex"], "3");
    EXPECT_EQ(after["_currentDisplayIndex"], "3");
}

TEST_F(LevelUnderTest, WinningAndGoingOnCarriesOnFromTheLevel) {
    storeProgress(3, 3);
    apptest::Result r = apptest::run(
        apptest::rimrush("run --headless --autoplay --levels 2 --seed 1 --scene level07 "
                         "--data-dir " +
                         data() + " --trace " + path("t.jsonl")),
        tmp_);
    ASSERT_EQ(r.code, 0) << r.err;
    // An ASSERT, since the checks below mean nothing unless this seed wins level 7.
    ASSERT_NE(r.out.find("level display=8 scene=7 result=complete"), std::string::npos)
        << "this seed wins level 7\n"
        << r.out;
    // The text stops before the result, so level 8 may be won or lost.
    EXPECT_NE(r.out.find("level display=9 scene=8 "), std::string::npos) << r.out;
    EXPECT_EQ(trace("t.jsonl").loads, (std::vector<int>{0, 7, 8}));
    // Level 8 (display 9) has been played on from level 7; its outcome is stored as usual.
    auto after = stored();
    EXPECT_EQ(after["_currentLeveIndex"], "8");
    // Checked only for having left the 3 stored at the start, because the result of level 8 is not
    // fixed here either.
    EXPECT_NE(after["_currentDisplayIndex"], "3");
}

}  // namespace
