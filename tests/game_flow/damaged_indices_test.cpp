// Stored level indices the build cannot hold are damage: the game starts the first level
// (or the first bonus level), names the key and value in a warning, and plays on.
#include <gtest/gtest.h>

#include <climits>

#include "game/flow/load_scene_controller.h"
#include "tests/game_flow/flow_fixture.h"

namespace game {
namespace {

using testing::FlowWorld;

void startScene(rim::Scene& scene, int index) {
    if (index == 0) scene.createObject("Loader", true).addComponent<LoadSceneController>();
}

struct DamagedIndex {
    const char* key;
    int32_t value;
    int32_t display;  // stored with it; 5 makes the first level a bonus level
    int firstLoad;
};

const DamagedIndex kCases[] = {
    {"_currentLeveIndex", -5, 1, 1},      {"_currentLeveIndex", 25, 1, 1},
    {"_currentLeveIndex", 999, 1, 1},     {"_currentLeveIndex", INT_MAX, 1, 1},
    {"_currentLeveIndex", INT_MIN, 1, 1}, {"_bonusLevelIndex", -1, 5, 21},
    {"_bonusLevelIndex", INT_MIN, 5, 21}, {"_bonusLevelIndex", INT_MAX, 6, 1},
    {"_currentDisplayIndex", -7, -7, 1},
};

class DamagedIndices : public ::testing::TestWithParam<DamagedIndex> {};

TEST_P(DamagedIndices, StartALevelOfTheBuildWithAWarningAndPlayOn) {
    const DamagedIndex& c = GetParam();
    FlowWorld w{25, startScene};
    w.prefs->setInt("_currentDisplayIndex", c.display);
    w.prefs->setInt(c.key, c.value);
    w.rt->loadScene(0);
    w.step(2);
    ASSERT_EQ(w.build.loads.size(), 2u) << w.log.joined();
    EXPECT_EQ(w.build.loads[1], c.firstLoad) << w.log.joined();
    EXPECT_EQ(w.log.errorCount(), 0u) << w.log.joined();
    std::string named = "\"" + std::string(c.key) + "\" " + std::to_string(c.value);
    EXPECT_TRUE(w.log.contains(named)) << w.log.joined();

    // Winning advances from the sound value, with no overflow (the sanitizers watch).
    LoadSceneController& ctl = *LoadSceneController::Instance;
    for (int i = 0; i < 6; ++i) {
        ctl.OnTrigger_LoadNextLevel();
        ctl.LoadLevel();
        w.step();
        int loaded = w.build.loads.back();
        EXPECT_TRUE(loaded >= 1 && loaded < 25) << loaded;
    }
    EXPECT_EQ(w.log.errorCount(), 0u) << w.log.joined();
    // Reported once, however often the value was read.
    size_t warnings = 0;
    for (const rim::LogLine& l : w.log.lines()) warnings += l.text.find(named) != std::string::npos;
    EXPECT_EQ(warnings, 1u) << w.log.joined();
}

INSTANTIATE_TEST_SUITE_P(Stored, DamagedIndices, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string v = std::to_string(info.param.value);
    for (char& ch : v)
        if (ch == '-') ch = 'm';
    return std::string(info.param.key + 1) + "_" + v;
});

// The largest display number a store can hold is pulled back before it is counted up.
TEST(DamagedIndicesEdge, TheLargestDisplayNumberDoesNotOverflowWhenALevelIsWon) {
    FlowWorld w{25, startScene};
    w.prefs->setInt("_currentDisplayIndex", INT_MAX);
    w.prefs->setInt("_currentLeveIndex", 3);
    w.rt->loadScene(0);
    w.step(2);
    LoadSceneController::Instance->OnTrigger_LoadNextLevel();
    EXPECT_GT(w.prefs->getInt("_currentDisplayIndex"), 0);
    EXPECT_TRUE(w.log.contains("\"_currentDisplayIndex\" 2147483647")) << w.log.joined();
}

}  // namespace
}  // namespace game
