// The level canvas prefab in content/: it reads without faults, runs headless without
// errors, is wired to the screens' components, fits portrait phone screens and answers
// taps where its controls are drawn.
#include <gtest/gtest.h>

#include <vector>

#include "game/flow/game_manager.h"
#include "game/flow/load_scene_controller.h"
#include "game/run/player_controller.h"
#include "game/screens/car_update_manager.h"
#include "game/screens/collectable_panel_control.h"
#include "game/screens/display_money.h"
#include "game/screens/hand_panel_control.h"
#include "game/screens/level_complete_panel_control.h"
#include "game/screens/top_panel_control.h"
#include "game/screens/ui_controller.h"
#include "game/screens/upgrade_button_panel_control.h"
#include "game/screens/vehicle_status_panel_control.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "screens_world.h"

namespace game::testing {
namespace {

// Two separate channels are checked. loadErrors holds what the prefab reader reported while load()
// ran, and loggedErrors() gathers the warnings and errors logged at run time.
TEST(LevelCanvasPrefab, ReadsAndRunsHeadlessWithoutFaults) {
    ScreensWorld s;
    s.prefs.setString("parametername", "status");
    s.load();
    ASSERT_TRUE(s.loaded) << s.loadErrors;
    EXPECT_TRUE(s.loadErrors.empty()) << s.loadErrors;
    // Three seconds of frames give the start-up routines and tweens time to run, so a fault that
    // comes up only after the first frame is still logged before the check.
    s.seconds(3.0f);
    EXPECT_TRUE(s.loggedErrors().empty()) << s.loggedErrors();

    auto& canvas = s.get<rim::Canvas>("Canvas");
    EXPECT_EQ(canvas.renderMode(), rim::RenderMode::ScreenSpaceOverlay);
    auto& scaler = s.get<rim::CanvasScaler>("Canvas");
    EXPECT_EQ(scaler.uiScaleMode, rim::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler.referenceResolution, (rim::Vec2{1080, 1920}));
    EXPECT_EQ(s.get<rim::Canvas>(paths::kStatus).renderMode(), rim::RenderMode::WorldSpace);
}

// Addresses are compared, so a reference to a component of the right type on the wrong object
// fails too. The path lookup throws when nothing lies at the path, which keeps a renamed object
// from passing as null equals null.
TEST(LevelCanvasPrefab, ScreensAreWiredToTheirParts) {
    ScreensWorld s;
    s.load();
    ASSERT_TRUE(s.loaded) << s.loadErrors;
    UiController& ui = s.ui();
    EXPECT_EQ(ui.gamePlay_UI.get(), &s.at(paths::kGamePlay));
    EXPECT_EQ(ui.levelComplete_UI.get(), &s.at(paths::kComplete));
    EXPECT_EQ(ui.levelFailed_UI.get(), &s.at(paths::kFailed));
    EXPECT_EQ(ui.displayLevelIndex.get(), &s.get<rim::Text>(paths::kLevelText));
    EXPECT_EQ(ui.handPanelControl.get(), &s.get<HandPanelControl>(paths::kHandPanel));
    EXPECT_EQ(ui.upgradeButtonPanelControl.get(), &s.upgrades());
    EXPECT_EQ(ui.topPanelControl.get(), &s.get<TopPanelControl>(paths::kTopPanel));
    EXPECT_EQ(ui.collectablePanelControl.get(),
              &s.get<CollectablePanelControl>(paths::kCollectables));
    EXPECT_EQ(ui.levelCompletePanelControl.get(), &s.completePanel());
    EXPECT_EQ(ui.UpdateMaxWallImage.get(), &s.at(paths::kMaxWallBadge));
    EXPECT_EQ(ui.BonusLevel.get(), &s.at(paths::kBonusBadge));
    EXPECT_FLOAT_EQ(ui.cashMultiplier, 1.0f);

    // The wallet and the panel share their object and found each other.
    EXPECT_EQ(s.wallet().upgradeButtonPanelControl.get(), &s.upgrades());
    EXPECT_EQ(s.upgrades().carUpdateManager.get(), &s.wallet());
    EXPECT_EQ(s.wallet().playerController.get(), s.player);
    EXPECT_TRUE(s.upgrades().notEnoughCashPrefab);
    EXPECT_EQ(s.get<TopPanelControl>(paths::kTopPanel).displayMoney.get(),
              &s.get<DisplayMoney>(paths::kMoney));
    EXPECT_EQ(DisplayMoney::Instance.get(), &s.get<DisplayMoney>(paths::kMoney));
    EXPECT_EQ(VehicleStatusPanelControl::Instance.get(), &s.status());
    EXPECT_GE(s.status().HappyEmoji.size(), 1u);
    EXPECT_GE(s.status().AngryEmoji.size(), 1u);
}

// Every drawn widget under `path` lies on the screen.
void expectOnScreen(ScreensWorld& s, const char* path, rim::Vec2 screen) {
    std::vector<rim::Graphic*> graphics;
    for (rim::Graphic* g : s.at(path).getComponentsInChildren<rim::Graphic>()) {
        // A fully faded widget draws nothing, so its place does not matter. For the same reason a
        // caller has to wait until fades are done, or widgets still at alpha 0 go unchecked.
        if (g->alpha() <= 0.0f) continue;
        rim::Rect r = g->rectTransform().worldRect();
        SCOPED_TRACE(g->sceneObject().name());
        // Half a pixel of slack absorbs rounding where a widget ends exactly at the screen's edge.
        EXPECT_GE(r.x, -0.5f);
        EXPECT_GE(r.y, -0.5f);
        EXPECT_LE(r.x + r.width, screen.x + 0.5f);
        EXPECT_LE(r.y + r.height, screen.y + 0.5f);
        if (auto* t = dynamic_cast<rim::Text*>(g)) {
            // Legible: at least 40 reference units, scaled with the screen.
            float px = static_cast<float>(t->fontSize()) * t->transform().lossyScale().y;
            // On a screen 720 wide the floor is 40 * 720 / 1080 = 26.67 pixels. The font size is
            // multiplied by the lossy scale, so a parent that shrinks the text counts against it
            // as well.
            EXPECT_GE(px, 40.0f * screen.x / 1080.0f - 0.01f);
        }
    }
}

// The comparisons are strict, so rectangles that only touch do not overlap: with a from 0 to 100
// and b from 100 to 200, b.x < a.x + a.width reads 100 < 100 and is false.
bool overlap(const rim::Rect& a, const rim::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Each screen size gets a fresh world, so badges, stored cash and panels shown for one size cannot
// carry over to the next.
TEST(LevelCanvasPrefab, FitsPortraitPhoneScreens) {
    const rim::Vec2 screens[] = {{1080, 1920}, {1080, 2400}, {720, 1280}, {1440, 3200}};
    for (rim::Vec2 screen : screens) {
        SCOPED_TRACE(::testing::Message() << screen.x << " x " << screen.y);
        ScreensWorld s;
        // Replaces the 1080 x 1920 set by the constructor. It comes before load(), which already
        // runs a frame with the canvas in place.
        s.input.setScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        s.prefs.setFloat("Money", 500);  // with the hands showing
        // Set before load(), because the canvas decides at its start whether the bonus badge
        // shows.
        s.sequencer->isBonusLevel = true;
        s.load();
        s.ui().EnableUpdateMaxWallImage();
        s.ui().OnTrigger_PlayGame();
        s.get<CollectablePanelControl>(paths::kCollectables).EnablePanel();
        s.frames(1);
        s.seconds(0.1f);
        // Start screen, with the in-play counters and both badges shown as well.
        expectOnScreen(s, paths::kGamePlay, screen);
        rim::Rect smash = s.get<rim::RectTransform>(paths::kSmashButton).worldRect();
        rim::Rect wall = s.get<rim::RectTransform>(paths::kWallButton).worldRect();
        EXPECT_FALSE(overlap(smash, wall));
        rim::Rect label =
            s.get<rim::RectTransform>("Canvas/GamePlay_UI/HandPanel/PlayLabel").worldRect();
        EXPECT_FALSE(overlap(label, smash));

        // The complete and failed screens as they look once shown.
        s.ui().OnTrigger_LevelComplete();
        // The panel shows after 1.75 s and its last parts are full size some 0.85 s later, about
        // 2.6 s in all. Checked sooner, parts at scale 0 would fit trivially and those at alpha 0
        // would be skipped.
        s.seconds(2.8f);
        ASSERT_TRUE(s.shown(paths::kComplete));
        expectOnScreen(s, paths::kComplete, screen);
        // The failed screen is switched on directly instead of through the flow, then given a
        // frame to lay itself out before its rectangles are read.
        s.at(paths::kFailed).setActive(true);
        s.frames(1);
        expectOnScreen(s, paths::kFailed, screen);
    }
}

// The result goes straight to tap() as a screen position. That works because the canvas is a
// screen space overlay, where world units are pixels.
rim::Vec2 centreOf(ScreensWorld& s, const char* path) {
    rim::Rect r = s.get<rim::RectTransform>(path).worldRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

void tap(ScreensWorld& s, rim::Vec2 at) {
    // The injected tap takes effect while frames run, so the helper steps a few before the caller
    // looks at the result.
    s.input.injector().tap(at);
    s.frames(3);
}

TEST(LevelCanvasPrefab, TapsReachTheControlsDrawnUnderTheFinger) {
    ScreensWorld s;
    s.load();
    // An upgrade button is drawn over the play area: a tap on it buys (or is refused),
    // and does not start the level.
    tap(s, centreOf(s, paths::kSmashButton));
    // The light pulse shows that the button took the tap, whether or not the purchase went
    // through. The idle state on the next line shows that the hand panel behind it did not get the
    // tap too.
    EXPECT_EQ(s.haptics.count(rim::HapticPattern::LightImpact), 1u);
    EXPECT_EQ(s.gm->currentGameState, GameManager::GameState::game_idle);

    tap(s, centreOf(s, "Canvas/GamePlay_UI/HandPanel/PlayLabel"));
    EXPECT_EQ(s.gm->currentGameState, GameManager::GameState::level_started);
    EXPECT_TRUE(s.steering->on);
    // Outlasts the hand panel's 0.25 s fade, after which the panel is switched off.
    s.seconds(0.5f);
    EXPECT_FALSE(s.shown(paths::kHandPanel));

    // Fails the level through the game manager, so no driving or collision is needed to bring up
    // the retry button.
    s.gm->Execute_LevelFailedActions();
    s.frames(1);
    tap(s, centreOf(s, paths::kRetryButton));
    // The load lands in the fake scene source, which records it. Exactly one entry means a single
    // tap does not request the level twice.
    EXPECT_EQ(s.build.loads.size(), 1u);
}

}  // namespace
}  // namespace game::testing
