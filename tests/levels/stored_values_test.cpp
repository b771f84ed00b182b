#include <gtest/gtest.h>

#include <cmath>

#include "level_content.h"
#include "played_run.h"

namespace {

// Random finger movement mixed into the driver's steering makes it fail levels now and
// then; whatever happens, what the game stores stays sound.
TEST(StoredValuesTest, StaySoundUnderRandomSwipes) {
    apptest::TempDir tmp;
    leveltest::PlayedRun run =
        leveltest::play(tmp, "--random-swipes --levels 20 --seed 2 --max-seconds 2000");
    ASSERT_EQ(run.result.code, 0) << run.result.err;
    for (const auto& e : run.errors) ADD_FAILURE() << e;
    ASSERT_EQ(run.levels.size(), 20u) << run.result.out;
    EXPECT_GT(run.failures(), 0) << "no level was failed, so no retry was checked";
    const int kLastRegular = leveltest::sequencerSettings().repeatableLevelEndIndex;

    int display = 0;
    for (const auto& s : run.sets) {
        std::string where = s.key + " = " + s.value + " at frame " + std::to_string(s.frame);
        if (s.key == "Money") {
            EXPECT_EQ(s.type, "float") << where;
            EXPECT_GE(std::stod(s.value), 0.0) << where;
        } else if (s.key == "_currentLeveIndex") {
            int v = std::stoi(s.value);
            EXPECT_TRUE(v >= 1 && v <= kLastRegular) << where;
        } else if (s.key == "_currentDisplayIndex") {
            int v = std::stoi(s.value);
            EXPECT_GE(v, 1) << where;
            // Written as 1 on the first start, then one up per won level.
            EXPECT_EQ(v, display + 1) << where;
            display = v;
        }
    }
    leveltest::expectRetriesAndAdvances(run);

    // The store holds exactly what the trace last wrote.
    ASSERT_FALSE(run.store.empty()) << "prefs list printed nothing";
    for (const auto& [key, set] : run.lastSet) {
        auto it = run.store.find(key);
        if (it == run.store.end()) {
            ADD_FAILURE() << key << " was written (" << set.value << ") but is not stored";
            continue;
        }
        EXPECT_EQ(it->second.type, set.type) << key;
        if (set.type == "float")
            EXPECT_NEAR(std::stod(it->second.value), std::stod(set.value), 1e-3) << key;
        else
            EXPECT_EQ(it->second.value, set.value) << key;
    }
    for (const auto& [key, stored] : run.store)
        EXPECT_TRUE(run.lastSet.count(key)) << key << " is stored but was never written";
    // The last level line shows the money the store holds.
    ASSERT_TRUE(run.store.count("Money"));
    EXPECT_NEAR(run.levels.back().money, std::stod(run.store["Money"].value), 0.5);
}

}  // namespace
