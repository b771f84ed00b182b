// The screen controller: the screens of a level, the per-level counters and multiplier,
// banking, the badges, the level number and the in-play panels.
#include <gtest/gtest.h>

#include "game/flow/game_manager.h"
#include "game/flow/load_scene_controller.h"
#include "game/flow/single_instance.h"
#include "game/run/player_controller.h"
#include "game/screens/screen_report.h"
#include "game/screens/ui_controller.h"
#include "platform/core/format.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "screens_world.h"

namespace game::testing {
namespace {

using rim::HapticPattern;

// The state after load() has run its single frame, before any input. The other tests here start
// from it.
TEST(ScreenController, StartScreenAtSceneStart) {
    ScreensWorld s;
    s.load();
    ASSERT_TRUE(s.loaded) << s.loadErrors;
    EXPECT_TRUE(s.loggedErrors().empty()) << s.loggedErrors();
    EXPECT_TRUE(s.shown(paths::kGamePlay));
    EXPECT_TRUE(s.shown(paths::kUpgradePanel));
    EXPECT_TRUE(s.shown(paths::kHandPanel));
    EXPECT_TRUE(s.shown(paths::kMoney));
    EXPECT_FALSE(s.shown(paths::kCollectables));
    EXPECT_FALSE(s.shown(paths::kComplete));
    EXPECT_FALSE(s.shown(paths::kFailed));
    EXPECT_FALSE(s.shown(paths::kBonusBadge));
    EXPECT_FALSE(s.shown(paths::kMaxWallBadge));
    EXPECT_EQ(s.gm->currentGameState, GameManager::GameState::game_idle);
    EXPECT_FALSE(s.steering->on);
    // The roles the flow and the run call through are this controller.
    UiController& ui = s.ui();
    EXPECT_EQ(UiController::Instance.get(), &ui);
    EXPECT_EQ(Published<ScreenControllerRole>::get(), &ui);
    EXPECT_EQ(Published<RunScreenRole>::get(), &ui);
}

TEST(ScreenController, LevelTextShowsTheDisplayNumberNotTheBuildIndex) {
    ScreensWorld s;
    // This is a static that the ScreensWorld constructor resets to 1, so it has to be set after
    // the world is built and before load() fills in the text. The two numbers differ so that
    // showing the wrong one is noticed.
    LoadSceneController::_currentDisplayIndex = 12;
    s.sequencer->_currentLeveIndex = 3;
    s.load();
    EXPECT_EQ(s.textAt(paths::kLevelText), "Level 12");
}

TEST(ScreenController, BonusBadgePulsesOnlyOnBonusLevels) {
    for (bool bonus : {false, true}) {
        SCOPED_TRACE(bonus);
        ScreensWorld s;
        s.sequencer->isBonusLevel = bonus;
        s.load();
        EXPECT_EQ(s.shown(paths::kBonusBadge), bonus);
        // On a normal level the badge is inactive, so there is no pulse to measure.
        if (!bonus) continue;
        rim::Transform& badge = s.at(paths::kBonusBadge).transform();
        s.seconds(1.0f);
        EXPECT_NEAR(badge.localScale().x, 0.9f, 0.01f);
        s.seconds(1.0f);
        EXPECT_NEAR(badge.localScale().x, 1.0f, 0.01f);  // ping-pong back
        // Still tweening after a full cycle of one second down to 0.9 and one second back, so the
        // pulse repeats instead of ending at full size.
        EXPECT_TRUE(s.tweens.isTweening(&badge));
    }
}

TEST(ScreenController, PlayStartsTheLevelAndClearsTheStartScreen) {
    ScreensWorld s;
    s.load();
    // Presses the button component directly, leaving out hit testing; the prefab test covers real
    // taps.
    s.get<rim::Button>(paths::kHandPanel).Press();
    EXPECT_EQ(s.gm->currentGameState, GameManager::GameState::level_started);
    // Starting the level sends one analytics event, and ASSERT stops the test here if it is
    // missing or doubled.
    ASSERT_EQ(s.analytics.events().size(), 1u);
    EXPECT_TRUE(s.steering->on);
    EXPECT_FALSE(s.shown(paths::kMoney));  // at once
    EXPECT_TRUE(s.shown(paths::kCollectables));
    s.seconds(0.5f);
    EXPECT_FALSE(s.shown(paths::kHandPanel));     // faded out in 0.25 s
    EXPECT_FALSE(s.shown(paths::kUpgradePanel));  // slid away by 0.35 s
    EXPECT_TRUE(s.shown(paths::kGamePlay));
    EXPECT_TRUE(s.shown(paths::kTopPanel));
    EXPECT_FLOAT_EQ(s.get<rim::Graphic>(paths::kWheelCount).alpha(), 1.0f);
    EXPECT_TRUE(s.loggedErrors().empty()) << s.loggedErrors();
}

TEST(ScreenController, KeepsTheLargestMultiplier) {
    ScreensWorld s;
    s.load();
    UiController& ui = s.ui();
    EXPECT_FLOAT_EQ(bestCashMultiplier(), 1.0f);  // the designer's value in the canvas
    // The 2 after the 3 is the point of the sequence: a plain assignment would end on 2, keeping
    // the maximum ends on 3.
    for (float m : {1.5f, 3.0f, 2.0f}) ui.UpdateCashMultiplier(m);
    EXPECT_FLOAT_EQ(ui.cashMultiplier, 3.0f);
    EXPECT_FLOAT_EQ(bestCashMultiplier(), 3.0f);
}

TEST(ScreenController, BanksMultiplierTimesPickupsIntoTheStoredCash) {
    struct Case {
        int cash, wheels;
        float multiplier;  // 0: none reported, the designer's 1 stands
        float start, banked;
    };
    // Worked out as (cash + wheels) * multiplier: (7 + 3) * 2.5 = 25, (7 + 3) * 1 = 10, (3 + 0) *
    // 1.4 = 4.2 and 0 * 3.8 = 0. The second case goes from 40 to 50, which shows that banking adds
    // to the stored cash and does not replace it.
    const Case cases[] = {
        {7, 3, 2.5f, 0, 25},
        {7, 3, 0, 40, 10},
        {3, 0, 1.4f, 10, 4.2f},
        {0, 0, 3.8f, 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.cash << " cash, " << c.wheels << " wheels");
        ScreensWorld s;
        // Stored before load(), so that the money text starts from this amount.
        s.prefs.setFloat("Money", c.start);
        s.load();
        UiController& ui = s.ui();
        ui.CashCollectedInThisLevel = c.cash;
        ui.TireCollectedInThisLevel = c.wheels;
        if (c.multiplier > 0) ui.UpdateCashMultiplier(c.multiplier);
        EXPECT_FLOAT_EQ(ui.totalCashInThisLevel(), c.banked);
        ui.UpdateCashAmount();
        EXPECT_FLOAT_EQ(s.prefs.getFloat("Money"), c.start + c.banked);
        // The display is not refreshed by banking.
        EXPECT_EQ(s.textAt(paths::kMoneyText), rim::formatF0(c.start));
    }
}

TEST(ScreenController, MaxWallBadgePopsOncePerTween) {
    ScreensWorld s;
    s.load();
    UiController& ui = s.ui();
    ui.EnableUpdateMaxWallImage();
    EXPECT_TRUE(s.shown(paths::kMaxWallBadge));
    // Short enough to land inside the pop-in. A running tween is what makes a repeated call do
    // nothing, so the pulse count stays at one.
    s.seconds(0.1f);
    ui.EnableUpdateMaxWallImage();  // still popping in: nothing
    EXPECT_EQ(s.haptics.count(HapticPattern::HeavyImpact), 1u);
    // At 0.4 s the pop-in is over and the badge stands at full size, so the next call is accepted
    // and starts afresh.
    s.seconds(0.3f);
    EXPECT_FLOAT_EQ(s.at(paths::kMaxWallBadge).transform().localScale().x, 1.0f);
    ui.EnableUpdateMaxWallImage();  // later: the pulse and the tween again
    EXPECT_EQ(s.haptics.count(HapticPattern::HeavyImpact), 2u);
    EXPECT_TRUE(s.tweens.isTweening(&s.at(paths::kMaxWallBadge).transform()));
}

TEST(ScreenController, PickupCountersReachThePanel) {
    ScreensWorld s;
    s.load();
    s.get<rim::Button>(paths::kHandPanel).Press();
    // Goes through the published role, as the run does, and so also checks that the role leads to
    // the same counters the panel displays.
    RunScreenRole& run = Published<RunScreenRole>::require();
    run.CashCollectedInThisLevel += 2;
    run.TireCollectedInThisLevel += 1;
    run.UpdateCollectableTexts();
    EXPECT_EQ(s.textAt(paths::kWheelCount), "1");
    EXPECT_EQ(s.textAt(paths::kCashCount), "2");
}

TEST(ScreenController, FailedScreenAndRetryReloadTheSameLevel) {
    ScreensWorld s;
    // The stored level index decides what retry loads. Failing leaves it at 4, whereas completing
    // a level moves it on, as the claim test shows.
    s.prefs.setInt("_currentLeveIndex", 4);
    s.load();
    s.get<rim::Button>(paths::kHandPanel).Press();
    s.gm->Execute_LevelFailedActions();
    EXPECT_FALSE(s.shown(paths::kGamePlay));
    EXPECT_TRUE(s.shown(paths::kFailed));
    EXPECT_FALSE(s.shown(paths::kComplete));
    EXPECT_FALSE(s.steering->on);

    s.get<rim::Button>(paths::kRetryButton).Press();
    // Checked before the next frame. The list covers the whole test, so starting and failing the
    // level must be silent as well.
    EXPECT_TRUE(s.haptics.entries().empty()) << s.haptics.describe();  // retry is silent
    // The press only requests the load; the scene source sees it once a frame has run.
    s.frames(1);
    EXPECT_EQ(s.build.loads, std::vector<int>{4});
}

TEST(ScreenController, ClaimLoadsTheAdvancedLevelWithALightTap) {
    ScreensWorld s;
    s.prefs.setInt("_currentLeveIndex", 4);
    s.prefs.setInt("_currentDisplayIndex", 2);
    s.load();
    s.get<rim::Button>(paths::kHandPanel).Press();
    s.gm->Execute_LevelCompleteActions();
    // The fake chase camera counts how often it is told to finish. One call means completion is
    // not signalled twice.
    EXPECT_EQ(s.chase->finishes, 1);
    EXPECT_FALSE(s.shown(paths::kCollectables));
    EXPECT_FALSE(s.shown(paths::kTopPanel));
    // Past the 1.75 s delay and far enough into the show for the claim button to be used.
    s.seconds(2.5f);
    ASSERT_TRUE(s.shown(paths::kComplete));
    s.get<rim::Button>(paths::kClaimButton).Press();
    // Only the latest pulse is compared, since completing the level may have added others before
    // it.
    EXPECT_EQ(s.haptics.presets().back(), HapticPattern::LightImpact);
    s.frames(1);
    // Completion has already advanced the stored index from 4 to 5; claiming just loads it.
    EXPECT_EQ(s.build.loads, std::vector<int>{5});
}

TEST(TopPanel, ProgressBarFollowsTheCarToTheEndLine) {
    ScreensWorld s;
    s.load();
    auto& fill = s.get<rim::Image>(paths::kProgressFill);
    rim::Transform& car = s.player->transform();
    // The end line stands at z = 100 and the car starts at 0, so 50 gives 50 / 100 = 0.5. At 130
    // the car is past the line and the fill stays clamped at 1.
    const std::pair<float, float> cases[] = {{0, 0}, {50, 0.5f}, {100, 1}, {130, 1}};
    for (const auto& [z, expected] : cases) {
        SCOPED_TRACE(z);
        car.setPosition({0, 0, z});
        // The bar follows the car from frame to frame, so a moved car shows only after one has
        // run.
        s.frames(1);
        EXPECT_FLOAT_EQ(fill.fillAmount(), expected);
    }
}

TEST(HandPanel, TheHandSwingsAcrossTheSliderAndRepeats) {
    ScreensWorld s;
    s.load();
    auto& hand = s.get<rim::RectTransform>("Canvas/GamePlay_UI/HandPanel/Hand");
    // At the left from 1.2 s to 1.55 s, near the right by 2.5 s; the pass is 2.55 s.
    s.seconds(1.4f);
    EXPECT_NEAR(hand.anchoredPosition().x, -120.0f, 0.5f);
    s.seconds(1.1f);
    EXPECT_GT(hand.anchoredPosition().x, 90.0f);
    // 1.4 + 1.1 + 1.45 = 3.95 s, which is one pass of 2.55 s after the first check. The hand must
    // be back where it was at 1.4 s.
    s.seconds(1.45f);
    EXPECT_NEAR(hand.anchoredPosition().x, -120.0f, 0.5f);
}

}  // namespace
}  // namespace game::testing
