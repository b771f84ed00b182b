// The level complete panel: shown 1.75 s of real time after completion, counting the
// level's numbers up and ending on their exact values.
#include <gtest/gtest.h>

#include "game/flow/game_manager.h"
#include "game/screens/level_complete_panel_control.h"
#include "game/screens/ui_controller.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "screens_world.h"

namespace game::testing {
namespace {

// A level played to the end with these pick-ups and this best multiplier (0: none).
void complete(ScreensWorld& s, int cash, int wheels, float multiplier) {
    // The order matters: ui() needs the loaded canvas, and the counters have to be in place before
    // Execute_LevelCompleteActions(), which banks their product at once. With a multiplier of 0
    // nothing is reported and the canvas's own value of 1 stands.
    s.load();
    UiController& ui = s.ui();
    ui.OnTrigger_PlayGame();
    ui.CashCollectedInThisLevel = cash;
    ui.TireCollectedInThisLevel = wheels;
    if (multiplier > 0) ui.UpdateCashMultiplier(multiplier);
    s.gm->Execute_LevelCompleteActions();
}

float alphaAt(ScreensWorld& s, const char* path) {
    return s.get<rim::Graphic>(path).alpha();
}

TEST(LevelCompletePanel, CountsUpAndEndsOnTheExactValues) {
    ScreensWorld s;
    // The total is (7 + 3) * 2.5 = 25: cash and wheels are added, then multiplied.
    complete(s, 7, 3, 2.5f);
    EXPECT_FLOAT_EQ(s.prefs.getFloat("Money"), 25.0f);  // banked at completion
    // The steps of 1.7 s and 0.1 s bracket the 1.75 s delay, so a panel that comes early fails
    // here and one that comes late fails after the next step.
    s.seconds(1.7f);
    EXPECT_FALSE(s.shown(paths::kComplete));
    EXPECT_TRUE(s.shown(paths::kGamePlay));
    s.seconds(0.1f);
    ASSERT_TRUE(s.shown(paths::kComplete));
    EXPECT_FALSE(s.shown(paths::kGamePlay));
    // The total is not counted up. Its final text is there from the first moment, while the two
    // pick-up counts still start from zero.
    EXPECT_EQ(s.textAt(paths::kCompleteTotal), "+25 COLLECTED");
    EXPECT_EQ(s.textAt(paths::kCompleteWheels), "+0");
    EXPECT_EQ(s.textAt(paths::kCompleteCash), "+0");

    s.seconds(0.4f);  // partway: the counts are on their way up
    EXPECT_NE(s.textAt(paths::kCompleteCash), "+0");
    EXPECT_NE(s.textAt(paths::kCompleteCash), "+7");
    EXPECT_NE(s.textAt(paths::kCompleteMultiplier), "X2.5");
    // Now about 0.95 s into the show, by which time the counts must have landed on their targets
    // and not merely near them.
    s.seconds(0.5f);
    EXPECT_EQ(s.textAt(paths::kCompleteWheels), "+3");
    EXPECT_EQ(s.textAt(paths::kCompleteCash), "+7");
    EXPECT_EQ(s.textAt(paths::kCompleteMultiplier), "X2.5");
    EXPECT_EQ(s.textAt(paths::kCompleteTotal), "+25 COLLECTED");
    EXPECT_TRUE(s.loggedErrors().empty()) << s.loggedErrors();
}

TEST(LevelCompletePanel, PartsPopInAfterTheirDelays) {
    ScreensWorld s;
    complete(s, 2, 2, 1.8f);
    s.seconds(1.8f);
    ASSERT_TRUE(s.shown(paths::kComplete));
    rim::Transform& body = s.at(paths::kCompleteBody).transform();
    rim::Transform& extend = s.at(paths::kCompleteExtend).transform();
    rim::Transform& claim = s.at(paths::kClaimButton).transform();
    // Hidden parts are held at exactly zero until their own delay has passed, so this is an exact
    // comparison.
    EXPECT_EQ(extend.localScale().x, 0.0f);
    EXPECT_EQ(claim.localScale().x, 0.0f);
    EXPECT_EQ(alphaAt(s, paths::kCompleteTotal), 0.0f);
    s.seconds(0.4f);  // about 0.45 s into the show
    EXPECT_FLOAT_EQ(body.localScale().x, 1.0f);
    EXPECT_GT(extend.localScale().x, 0.0f);
    EXPECT_EQ(claim.localScale().x, 0.0f);
    // About 0.85 s into the show. The order is body, then extend, then claim button, and by now
    // the last of them has finished.
    s.seconds(0.4f);
    EXPECT_FLOAT_EQ(extend.localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(claim.localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(alphaAt(s, paths::kCompleteTotal), 1.0f);
    EXPECT_FLOAT_EQ(alphaAt(s, paths::kCompleteTotalIcon), 1.0f);
}

TEST(LevelCompletePanel, AppearsOnRealTimeEvenWithTheGameStopped) {
    ScreensWorld s;
    complete(s, 7, 3, 2.5f);
    // Stopped only after completion, so the delay that is already running has to go on without
    // game time.
    s.rt.time().setTimeScale(0);
    s.seconds(1.7f);
    EXPECT_FALSE(s.shown(paths::kComplete));
    s.seconds(0.1f);
    EXPECT_TRUE(s.shown(paths::kComplete));
    EXPECT_FALSE(s.shown(paths::kGamePlay));
    EXPECT_EQ(s.textAt(paths::kCompleteTotal), "+25 COLLECTED");
    // The counts run on game time: stopped with it, they resume with it.
    s.seconds(1.0f);
    EXPECT_EQ(s.textAt(paths::kCompleteCash), "+0");
    s.rt.time().setTimeScale(1);
    s.seconds(1.0f);
    EXPECT_EQ(s.textAt(paths::kCompleteCash), "+7");
}

// Guards the case where a count's start and target are both zero.
TEST(LevelCompletePanel, NothingCollectedCountsTheMultiplierOnly) {
    ScreensWorld s;
    complete(s, 0, 0, 3.4f);
    s.seconds(1.8f);
    // Checked frame by frame, since a stray "+1" lasting a single frame would be missed by looking
    // only at the end. The same frames carry the multiplier to its final value.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(s.textAt(paths::kCompleteWheels), "+0");
        EXPECT_EQ(s.textAt(paths::kCompleteCash), "+0");
        s.frames(1);
    }
    EXPECT_EQ(s.textAt(paths::kCompleteMultiplier), "X3.4");
    EXPECT_EQ(s.textAt(paths::kCompleteTotal), "+0 COLLECTED");
    EXPECT_EQ(s.prefs.getFloat("Money"), 0.0f);
}

TEST(LevelCompletePanel, AFractionalTotalIsShownRoundedButBankedWhole) {
    ScreensWorld s;
    // (3 + 0) * 1.4 = 4.2: the text rounds it to 4, while the stored cash keeps the fraction.
    complete(s, 3, 0, 1.4f);
    s.seconds(2.8f);
    EXPECT_EQ(s.textAt(paths::kCompleteTotal), "+4 COLLECTED");
    EXPECT_FLOAT_EQ(s.prefs.getFloat("Money"), 4.2f);
}

TEST(LevelCompletePanel, DisablingFoldsThePanelBackAndHidesIt) {
    ScreensWorld s;
    complete(s, 1, 1, 2.0f);
    s.seconds(3.0f);
    ASSERT_TRUE(s.shown(paths::kComplete));
    // Takes effect within the call; no frame is run before the checks. The body and extend fold
    // along x only, whereas the claim button shrinks on all three axes.
    s.completePanel().DisablePanel();
    EXPECT_FALSE(s.shown(paths::kComplete));
    EXPECT_EQ(s.at(paths::kCompleteBody).transform().localScale(), (rim::Vec3{0, 1, 1}));
    EXPECT_EQ(s.at(paths::kCompleteExtend).transform().localScale(), (rim::Vec3{0, 1, 1}));
    EXPECT_EQ(s.at(paths::kClaimButton).transform().localScale(), (rim::Vec3{0, 0, 0}));
    EXPECT_EQ(alphaAt(s, paths::kCompleteTotal), 0.0f);
    EXPECT_EQ(alphaAt(s, paths::kCompleteTotalIcon), 0.0f);
}

TEST(LevelCompletePanel, CountingRoutineShowsTheStartFirstAndTheTargetLast) {
    ScreensWorld s;
    s.load();
    // The panel is hidden at scene start, so it is switched on by hand for the routine to run on
    // it.
    s.at(paths::kComplete).setActive(true);
    LevelCompletePanelControl& panel = s.completePanel();
    auto& text = s.get<rim::Text>(paths::kCompleteMultiplier);
    // From 2 to 1: the count can also fall, and the delay holds the first write back.
    panel.startRoutine(panel.IncreaseMultiplierAnimation(&text, 2.0f, 1.0f, 0.5f, 0.25f));
    // A marker that no count could produce. The moment it disappears is the moment of the
    // routine's first write.
    text.setText("unchanged");
    s.seconds(0.2f);
    EXPECT_EQ(text.text(), "unchanged");
    // Steps one frame at a time to catch the very first value after the 0.25 s delay. The guard
    // ends the loop after 10 frames, so a routine that writes nothing fails the next check instead
    // of hanging the test.
    for (int guard = 0; text.text() == "unchanged" && guard < 10; ++guard) s.frames(1);
    EXPECT_EQ(text.text(), "X2.0");
    s.seconds(0.6f);
    EXPECT_EQ(text.text(), "X1.0");
}

}  // namespace
}  // namespace game::testing
