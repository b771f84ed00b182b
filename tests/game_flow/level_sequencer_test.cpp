/*
 * Plays the level flow in a 25-scene build made in code and checks which scenes load, what the
 * preferences hold and what analytics receives. Scene 0 creates the controller, scenes 1 to 20 are
 * regular levels and 21 to 24 are bonus levels. A trigger first records the outcome, LoadLevel
 * then asks for the scene, and a runtime step carries the load out. Further tests cover the
 * simpler LoadScene, the parsing of typed level numbers and the panel that stores a chosen level.
 */
#include <gtest/gtest.h>

#include "game/flow/level_number_text.h"
#include "game/flow/load_scene.h"
#include "game/flow/load_scene_controller.h"
#include "tests/game_flow/flow_fixture.h"

namespace game {
namespace {

using testing::FlowWorld;

void startScene(rim::Scene& scene, int index) {
    if (index == 0) scene.createObject("Loader", true).addComponent<LoadSceneController>();
}

struct Sequencer : ::testing::Test {
    FlowWorld w{25, startScene};
    // Stored values must be set before this call, since the controller picks its first level from
    // them. ctl() also depends on it, because the controller is created when scene 0 is built.
    void boot() {
        w.rt->loadScene(0);
        w.step(2);  // start scene, then the first level
    }
    LoadSceneController& ctl() { return *LoadSceneController::Instance; }
    int lastLoad() const { return w.build.loads.back(); }
    // The order matters: the trigger moves the indices on, LoadLevel loads what they now select,
    // and the step performs the load. Without the step, lastLoad() would still give the old scene.
    void winAndContinue() {
        ctl().OnTrigger_LoadNextLevel();
        ctl().LoadLevel();
        w.step();
    }
};

TEST_F(Sequencer, FirstStartWritesOnesAndLoadsSceneOne) {
    boot();
    EXPECT_EQ(w.build.loads, (std::vector<int>{0, 1}));
    EXPECT_EQ(w.prefs->getInt("_currentLeveIndex"), 1);
    EXPECT_EQ(w.prefs->getInt("_currentDisplayIndex"), 1);
    // The bonus index gets no key on a first start, so readers of the store need a default for it.
    EXPECT_FALSE(w.prefs->hasKey("_bonusLevelIndex"));
    EXPECT_FALSE(ctl().isBonusLevel);
    EXPECT_EQ(w.log.errorCount(), 0u) << w.log.joined();
}

TEST_F(Sequencer, PlayOrderOfTwentyFiveScenesWhenEveryLevelIsWon) {
    boot();
    std::vector<int> played{lastLoad()};
    for (int display = 2; display <= 39; ++display) {
        winAndContinue();
        EXPECT_EQ(LoadSceneController::_currentDisplayIndex, display);
        played.push_back(lastLoad());
    }
    // Every fifth display number is a bonus turn: 5, 10, 15 and 20 play 21 to 24, and 25 begins
    // again at 21. Regular levels fill the other turns, and after level 20 at display 24 they go
    // on from 11 at display 26.
    std::vector<int> want{1,  2,  3,  4,  21, 5,  6,  7,  8,  22, 9,  10, 11,
                          12, 23, 13, 14, 15, 16, 24, 17, 18, 19, 20, 21, 11,
                          12, 13, 14, 22, 15, 16, 17, 18, 23, 19, 20, 11, 12};
    EXPECT_EQ(played, want);
    EXPECT_EQ(w.log.errorCount(), 0u) << w.log.joined();
}

TEST_F(Sequencer, WinningDisplayFourThenTheBonusLevel) {
    boot();
    for (int i = 0; i < 3; ++i) winAndContinue();
    ASSERT_EQ(lastLoad(), 4);
    winAndContinue();
    // Display 5 is a bonus turn, so the regular index waits at 4. Winning the bonus level then
    // moves both indices, the bonus one to 22 and the regular one to 5.
    EXPECT_EQ(w.prefs->getInt("_currentLeveIndex"), 4);
    EXPECT_EQ(lastLoad(), 21);
    EXPECT_TRUE(ctl().isBonusLevel);
    winAndContinue();
    EXPECT_EQ(w.prefs->getInt("_bonusLevelIndex"), 22);
    EXPECT_EQ(w.prefs->getInt("_currentLeveIndex"), 5);
    EXPECT_EQ(lastLoad(), 5);
}

TEST_F(Sequencer, WinningLevelTwentyStoresElevenNext) {
    w.prefs->setInt("_currentLeveIndex", 20);
    // The next display, 24, is a regular turn, so the level index moves at once. From display 24
    // the next turn would be the bonus at 25, and the index would stay at 20 until that was won.
    w.prefs->setInt("_currentDisplayIndex", 23);
    boot();
    ASSERT_EQ(lastLoad(), 20);
    ctl().OnTrigger_LoadNextLevel();
    EXPECT_EQ(w.prefs->getInt("_currentLeveIndex"), 11);
}

TEST_F(Sequencer, FailureReportsAndKeepsTheIndices) {
    boot();
    winAndContinue();
    auto before = w.prefs->keys();
    // This trigger reports the failed level without advancing, so LoadLevel brings scene 2 back.
    ctl().OnTrigger_ReloadCurrentLevel();
    ctl().LoadLevel();
    w.step();
    EXPECT_EQ(w.prefs->keys(), before);
    EXPECT_EQ(lastLoad(), 2);
    ASSERT_FALSE(w.analytics->events().empty());
    rim::AnalyticsRecorder::Event failed{rim::AnalyticsRecorder::Kind::LevelFinished, "2", false,
                                         0};
    EXPECT_EQ(w.analytics->events().back(), failed);
}

TEST_F(Sequencer, AnalyticsForStartAndWin) {
    boot();
    ctl().OnTrigger_StartCurrentLevel();
    ctl().OnTrigger_LoadNextLevel();
    using Kind = rim::AnalyticsRecorder::Kind;
    // The whole list is compared, so booting must report nothing by itself. The finish names level
    // 1, the one won, although the trigger has already moved the indices on.
    std::vector<rim::AnalyticsRecorder::Event> want{{Kind::LevelStarted, "1", false, 0},
                                                    {Kind::LevelFinished, "1", true, 0}};
    EXPECT_EQ(w.analytics->events(), want);
}

TEST_F(Sequencer, RelaunchOnABonusDisplayLoadsTheBonusSceneAgain) {
    w.prefs->setInt("_currentLeveIndex", 8);
    // 10 is a multiple of five, so the stored bonus index picks the scene and regular level 8 is
    // passed over.
    w.prefs->setInt("_currentDisplayIndex", 10);
    w.prefs->setInt("_bonusLevelIndex", 22);
    boot();
    EXPECT_EQ(lastLoad(), 22);
    EXPECT_TRUE(ctl().isBonusLevel);
}

TEST_F(Sequencer, StoredBonusIndexPastTheBuildRestartsAtTheFirstBonusLevel) {
    w.prefs->setInt("_currentLeveIndex", 3);
    w.prefs->setInt("_currentDisplayIndex", 5);
    // With 25 scenes the last index is 24, so 25 is the first value out of range. The replacement,
    // 21, is also written back to the store.
    w.prefs->setInt("_bonusLevelIndex", 25);
    boot();
    EXPECT_EQ(lastLoad(), 21);
    EXPECT_EQ(w.prefs->getInt("_bonusLevelIndex"), 21);
}

TEST(LoadSceneTest, CurrentLevelOutsideTheBuildLoadsSceneOne) {
    for (int stored : {0, 7, 25, -3}) {
        FlowWorld w(25, [](rim::Scene& s, int i) {
            if (i == 0) s.createObject("Loader", true).addComponent<LoadScene>();
        });
        // 0 stands for a store without the key. Of the others only 7 lies within 1 to 24 and is
        // kept, while 25 and -3 are replaced by 1 in the store as well.
        if (stored != 0) w.prefs->setInt("CurrentLevel", stored);
        w.rt->loadScene(0);
        w.step();
        LoadScene::Instance->LoadLevel();
        w.step();
        int want = stored > 0 && stored < 25 ? stored : 1;
        EXPECT_EQ(w.build.loads.back(), want) << "stored " << stored;
        EXPECT_EQ(w.prefs->getInt("CurrentLevel"), want);
    }
}

TEST(LevelNumberText, AcceptsOnlyDecimalIntegers) {
    // Stricter than parseNumber: blanks around the digits are refused too. 2147483647 is the
    // largest int, and one more gives no value instead of wrapping.
    struct Case {
        const char* text;
        std::optional<int> value;
    } cases[] = {{"12", 12},
                 {"+3", 3},
                 {"-4", -4},
                 {"0", 0},
                 {"2147483647", 2147483647},
                 {"2147483648", std::nullopt},
                 {"", std::nullopt},
                 {" 5", std::nullopt},
                 {"5 ", std::nullopt},
                 {"1.5", std::nullopt},
                 {"0x10", std::nullopt},
                 {"+-1", std::nullopt},
                 {"abc", std::nullopt},
                 {"+", std::nullopt},
                 {"-", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(parseLevelNumber(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace game

#include "game/flow/parameter_panel_control.h"
#include "platform/ui/input_field.h"

namespace game {
namespace {

struct Panel : ::testing::Test {
    // The scenes stay empty because the panel is made by hand in SetUp. That does not go through
    // the build, so `loads` holds only what the panel asks for.
    testing::FlowWorld w{25, [](rim::Scene&, int) {}};
    ParameterPanelControl* panel = nullptr;
    rim::InputField* field = nullptr;
    void SetUp() override {
        rim::Scene& s = w.rt->createScene("Panel", 0);
        auto& o = s.createObject("Panel");
        field = o.addComponent<rim::InputField>();
        panel = o.addComponent<ParameterPanelControl>();
        panel->levelNumberInput = field;
        // The panel lives on across the loads it makes.
        w.rt->dontDestroyOnLoad(o);
    }
};

TEST_F(Panel, TypedLevelIsStoredAndLoaded) {
    field->setText("7");
    panel->LoadLevelFromInput();
    w.step();
    EXPECT_EQ(w.prefs->getInt("CurrentLevel"), 7);
    EXPECT_EQ(w.build.loads.back(), 7);
}

TEST_F(Panel, TextThatIsNotANumberWritesAndLoadsNothing) {
    w.prefs->setInt("CurrentLevel", 4);
    // The passes share one world, so a load caused by an earlier text would still be in `loads`
    // and fail the later checks.
    for (const char* bad : {"4x", "1.5", " 3"}) {
        field->setText(bad);
        panel->LoadLevelFromInput();
        w.step();
        EXPECT_EQ(w.prefs->getInt("CurrentLevel"), 4) << bad;
        EXPECT_TRUE(w.build.loads.empty()) << bad;
    }
}

TEST_F(Panel, EmptyInputLoadsTheStoredLevelUnchanged) {
    w.prefs->setInt("CurrentLevel", 9);
    // An empty field is not treated as a bad number: it means the stored level, so 9 is loaded.
    field->setText("");
    panel->LoadLevelFromInput();
    w.step();
    EXPECT_EQ(w.build.loads.back(), 9);
}

TEST_F(Panel, OutOfBuildNumberLoadsSceneOne) {
    for (int stored : {0, 25, 400, -2}) {
        // Each pass stores its value anew, because the load before it left 1 behind. Here 0 is
        // really stored, and the start scene does not count as a level.
        w.prefs->setInt("CurrentLevel", stored);
        panel->LoadLevel();
        w.step();
        EXPECT_EQ(w.build.loads.back(), 1) << stored;
        EXPECT_EQ(w.prefs->getInt("CurrentLevel"), 1);
    }
}

TEST_F(Panel, ChoosingTheStatusDisplayStoresItAndRestarts) {
    w.prefs->setInt("CurrentLevel", 3);
    // The choice is stored first, then the current level, 3, is loaded again.
    panel->SelectPramterType("emoji");
    w.step();
    EXPECT_EQ(w.prefs->getString("parametername"), "emoji");
    EXPECT_EQ(w.build.loads.back(), 3);
}

}  // namespace
}  // namespace game
