/*
 * Checks starting the game directly at a chosen level, and the model that works out with which
 * indices the sequence first reaches a scene. The model is compared with the real controller
 * playing from an empty store. The trial tests register a LevelUnderTest service before the start
 * scene loads, then fail, win or play on. Until the player goes on to the next level, the stored
 * progress must stay as it was.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/flow/level_sequence.h"
#include "game/flow/load_scene_controller.h"
#include "tests/game_flow/flow_fixture.h"

namespace game {
namespace {

using testing::FlowWorld;
using Kind = rim::AnalyticsRecorder::Kind;

// A start scene whose sequencer ends the regular levels at `lastRegular`.
testing::CodeBuild::Fill startSceneEndingAt(int lastRegular) {
    // The lambda runs later, when the runtime builds a scene, so it keeps its own copy of
    // `lastRegular`.
    return [lastRegular](rim::Scene& scene, int index) {
        if (index != 0) return;
        auto* c = scene.createObject("Loader", true).addComponent<LoadSceneController>();
        c->_repeatableLevelEndIndex = lastRegular;
    };
}

struct Trial : ::testing::Test {
    FlowWorld w{25, startSceneEndingAt(20)};
    void boot(int scene) {
        // The service has to be registered before scene 0 is loaded, because the controller
        // created there decides on the first level.
        w.rt->services().set<LevelUnderTest>(
            std::make_shared<LevelUnderTest>(LevelUnderTest{scene}));
        w.rt->loadScene(0);
        w.step(2);
    }
    LoadSceneController& ctl() { return *LoadSceneController::Instance; }
    int lastLoad() const { return w.build.loads.back(); }
    void fail() {
        ctl().OnTrigger_StartCurrentLevel();
        ctl().OnTrigger_ReloadCurrentLevel();
        ctl().LoadLevel();
        w.step();
    }
    // Winning and going on are separate steps here, so a test can look at the store between them.
    void win() {
        ctl().OnTrigger_StartCurrentLevel();
        ctl().OnTrigger_LoadNextLevel();
    }
    void next() {
        ctl().LoadLevel();
        w.step();
    }
};

// The first visit of every scene, read off the real sequencer playing from a fresh store
// and winning every level, is what the sequence model gives.
TEST(SequenceModel, FirstVisitsMatchTheSequencerPlayingAfresh) {
    FlowWorld w(25, startSceneEndingAt(20));
    w.rt->loadScene(0);
    w.step(2);
    LoadSceneController& ctl = *LoadSceneController::Instance;
    std::map<int, SequencerIndices> seen;
    // The first 24 turns already visit 24 different scenes, ending with level 20 at display 24.
    // The remaining wins run into the repeating part, where `seen` must keep the first visit.
    for (int won = 0; won < 60; ++won) {
        int scene = w.build.loads.back();
        if (!seen.count(scene))
            seen[scene] = {w.prefs->getInt("_currentLeveIndex"),
                           w.prefs->getInt("_currentDisplayIndex"),
                           w.prefs->getInt("_bonusLevelIndex", 21), ctl.isBonusLevel};
        ctl.OnTrigger_LoadNextLevel();
        ctl.LoadLevel();
        w.step();
    }
    ASSERT_EQ(seen.size(), 24u);
    // The settings are read from the controller, so the model and the real play work with the same
    // limits.
    SequencerSettings s = settingsOf(ctl);
    for (const auto& [scene, want] : seen) {
        std::optional<SequencerIndices> got = firstVisitOf(scene, s);
        ASSERT_TRUE(got) << "scene " << scene;
        EXPECT_EQ(got->scene(), scene);
        EXPECT_EQ(got->level, want.level) << "scene " << scene;
        EXPECT_EQ(got->display, want.display) << "scene " << scene;
        EXPECT_EQ(got->isBonus, want.isBonus) << "scene " << scene;
        // On a regular turn the bonus index does not choose the scene, so it is compared on bonus
        // turns only.
        if (want.isBonus) {
            EXPECT_EQ(got->bonus, want.bonus) << "scene " << scene;
        }
    }
    for (int outside : {0, 25, -1}) EXPECT_FALSE(firstVisitOf(outside, s)) << outside;
}

TEST(SequenceModel, ScenesTheSequenceNeverPlaysHaveNoFirstVisit) {
    SequencerSettings s;
    // Regular play turns back after 18, so 19 and 20 are never reached. Level 18 comes at display
    // 22, because the four bonus turns 5, 10, 15 and 20 lie before it.
    s.repeatableLevelEndIndex = 18;
    s.sceneCount = 25;
    EXPECT_FALSE(firstVisitOf(19, s));
    EXPECT_FALSE(firstVisitOf(20, s));
    EXPECT_EQ(firstVisitOf(18, s)->display, 22);
}

TEST_F(Trial, ARegularLevelStartsAtTheNumberItIsFirstReachedAt) {
    boot(7);
    EXPECT_EQ(w.build.loads, (std::vector<int>{0, 7}));
    EXPECT_EQ(LoadSceneController::_currentDisplayIndex, 8);  // one bonus level before it
    EXPECT_FALSE(ctl().isBonusLevel);
    EXPECT_TRUE(ctl().tryingLevel());
    ctl().OnTrigger_StartCurrentLevel();
    EXPECT_EQ(w.analytics->events().back(),
              (rim::AnalyticsRecorder::Event{Kind::LevelStarted, "7", false, 0}));
    EXPECT_TRUE(w.prefs->keys().empty()) << "the store is not touched";
    EXPECT_EQ(w.log.errorCount(), 0u) << w.log.joined();
}

TEST_F(Trial, ABonusLevelStartsAsTheBonusTurnAfterItsRegularLevel) {
    boot(23);
    EXPECT_EQ(lastLoad(), 23);
    // Scene 23 is the third bonus level and so belongs to display 15, straight after level 12 at
    // display 14.
    EXPECT_EQ(LoadSceneController::_currentDisplayIndex, 15);
    EXPECT_TRUE(ctl().isBonusLevel);
    ctl().OnTrigger_StartCurrentLevel();
    // A bonus turn is reported under the regular level it follows, not under its scene index.
    // Winning it leads to level 13 at display 16.
    EXPECT_EQ(w.analytics->events().back().level, "12");
    win();
    next();
    EXPECT_EQ(lastLoad(), 13);
    EXPECT_EQ(LoadSceneController::_currentDisplayIndex, 16);
}

TEST_F(Trial, RetryReloadsTheLevelUnderTestAndKeepsTheStoredProgress) {
    w.prefs->setInt("_currentLeveIndex", 3);
    w.prefs->setInt("_currentDisplayIndex", 3);
    auto before = w.prefs->keys();
    boot(16);
    ASSERT_EQ(lastLoad(), 16);
    // The second retry starts from a reloaded level instead of the first boot, so it shows that a
    // failure does not end the trial.
    for (int retry = 0; retry < 2; ++retry) {
        fail();
        EXPECT_EQ(lastLoad(), 16);
        // Level 16 has three bonus turns before it, hence 16 + 3 = 19.
        EXPECT_EQ(LoadSceneController::_currentDisplayIndex, 19);
        EXPECT_EQ(w.analytics->events().back(),
                  (rim::AnalyticsRecorder::Event{Kind::LevelFinished, "16", false, 0}));
    }
    // Won, but the player leaves before going on: still nothing stored.
    win();
    EXPECT_EQ(w.analytics->events().back(),
              (rim::AnalyticsRecorder::Event{Kind::LevelFinished, "16", true, 0}));
    EXPECT_EQ(w.prefs->keys(), before);
}

TEST_F(Trial, PlayingOnStoresTheProgressFromTheLevelUnderTest) {
    w.prefs->setInt("_currentLeveIndex", 3);
    w.prefs->setInt("_currentDisplayIndex", 3);
    boot(20);  // display 24: the next one, 25, is a bonus level
    win();
    next();
    // Going on ends the trial, and from here the stored values of 3 are replaced by those of the
    // trial.
    EXPECT_FALSE(ctl().tryingLevel());
    EXPECT_EQ(lastLoad(), 21) << "the bonus turn starts again at the first bonus level";
    EXPECT_EQ(w.prefs->getInt("_currentDisplayIndex"), 25);
    EXPECT_EQ(w.prefs->getInt("_bonusLevelIndex"), 21);
    // The regular index still says 20 during the bonus turn at display 25. Only winning that turn
    // moves it to 11.
    EXPECT_EQ(w.prefs->getInt("_currentLeveIndex"), 20);
    win();
    next();
    EXPECT_EQ(lastLoad(), 11) << "the loop starts after level 20";
    EXPECT_EQ(w.prefs->getInt("_currentLeveIndex"), 11);
    EXPECT_EQ(w.prefs->getInt("_currentDisplayIndex"), 26);
}

TEST(TrialOutsideTheSequence, LoadsTheStoredLevelAndWarns) {
    FlowWorld w(25, startSceneEndingAt(18));
    // With regular levels ending at 18, scene 19 is in the build but not in the sequence. The
    // request is dropped, and the empty store then leads to level 1.
    w.rt->services().set<LevelUnderTest>(std::make_shared<LevelUnderTest>(LevelUnderTest{19}));
    w.rt->loadScene(0);
    w.step(2);
    EXPECT_EQ(w.build.loads, (std::vector<int>{0, 1}));
    EXPECT_FALSE(LoadSceneController::Instance->tryingLevel());
    EXPECT_TRUE(w.log.contains("scene 19 is not a level of the sequence")) << w.log.joined();
}

}  // namespace
}  // namespace game
