// The upgrade panel: texts, affordability hands, press feedback, the refusal popup and the
// slide-away when play starts.
#include <gtest/gtest.h>

#include "game/run/finish_board_controller.h"
#include "game/screens/car_update_manager.h"
#include "game/screens/ui_controller.h"
#include "game/screens/upgrade_button_panel_control.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "screens_world.h"

namespace game::testing {
namespace {

using rim::HapticPattern;

// Returns the position by value, so a start position kept by a test stays fixed while the tween
// moves the object. get() throws when the path has no RectTransform, so a wrong path fails the
// test instead of reading zeros.
rim::Vec2 anchored(ScreensWorld& s, const char* path) {
    return s.get<rim::RectTransform>(path).anchoredPosition();
}

// Refusal popups under the canvas, by the name the copy gets.
std::vector<rim::SceneObject*> popups(ScreensWorld& s) {
    std::vector<rim::SceneObject*> out;
    // Only direct children of the canvas are looked at, and the isAlive() check leaves out a popup
    // that has already been destroyed but is still listed.
    for (rim::Transform* child : s.at("Canvas").transform().children())
        if (child->sceneObject().isAlive() && child->sceneObject().name() == "NotEnoughCash(Clone)")
            out.push_back(&child->sceneObject());
    return out;
}

// The store is empty here, so the wallet works from its seeded values. With no cash neither price,
// 100 or 125, can be met, and both hands stay hidden.
TEST(UpgradePanel, FirstStartShowsLevelsAndPricesWithoutHands) {
    ScreensWorld s;
    s.load();
    EXPECT_EQ(s.textAt(paths::kSmashLevel), "LVL 1");
    EXPECT_EQ(s.textAt(paths::kSmashPrice), "100");
    EXPECT_EQ(s.textAt(paths::kWallAmount), "X5.0");
    EXPECT_EQ(s.textAt(paths::kWallPrice), "125");
    EXPECT_FALSE(s.shown(paths::kSmashHand));
    EXPECT_FALSE(s.shown(paths::kWallHand));
    // The panel laid out the finish row for the stored maximum wall.
    EXPECT_EQ(s.finish->baordAmount, 32);
}

TEST(UpgradePanel, RefusedPressShrinksTheButtonAndRaisesAFadingPopup) {
    ScreensWorld s;
    s.load();
    rim::Transform& button = s.at(paths::kSmashButton).transform();
    rim::Vec3 rest = button.localScale();
    s.get<rim::Button>(paths::kSmashButton).Press();
    EXPECT_EQ(s.haptics.presets(), std::vector<HapticPattern>{HapticPattern::LightImpact});
    // The refusal must not create the key either. A missing "Money" counts as no cash, and a write
    // of 0 would show up here.
    EXPECT_FALSE(s.prefs.hasKey("Money"));

    auto made = popups(s);
    // Stops the test when the count is wrong, because made[0] below needs an element.
    ASSERT_EQ(made.size(), 1u);
    rim::SceneObject& popup = *made[0];
    EXPECT_EQ(popup.transform().parent(), &s.ui().transform());
    // The popup starts 20 units above the button in local coordinates and at scale zero, so it is
    // invisible until its first tween step.
    rim::Vec3 expected = button.localPosition() + rim::Vec3{0, 20, 0};
    EXPECT_FLOAT_EQ(popup.transform().localPosition().x, expected.x);
    EXPECT_FLOAT_EQ(popup.transform().localPosition().y, expected.y);
    EXPECT_EQ(popup.transform().localScale().x, 0.0f);
    // These references are used only while the popup lives. Once it has been removed, the test
    // asks popups() again instead of touching them.
    auto& rect = *popup.getComponent<rim::RectTransform>();
    auto& text = *popup.getComponentInChildren<rim::Text>();
    float startY = rect.anchoredPosition().y;

    s.frames(3);  // 0.05 s: shrinking
    EXPECT_LT(button.localScale().x, rest.x);
    // The shrink goes down to nine tenths of the resting size at most; the small margin absorbs
    // float error.
    EXPECT_GT(button.localScale().x, rest.x * 0.9f - 1e-4f);
    s.frames(6);  // 0.15 s: set back when the shrink completed
    EXPECT_EQ(button.localScale(), rest);
    s.frames(18);  // 0.45 s: popped in, nearly risen, not yet fading
    EXPECT_FLOAT_EQ(popup.transform().localScale().x, 1.0f);
    EXPECT_NEAR(rect.anchoredPosition().y, startY + 75.0f, 1.5f);
    EXPECT_FLOAT_EQ(text.alpha(), 1.0f);
    s.frames(6);  // 0.55 s: risen by 75 and fading
    EXPECT_FLOAT_EQ(rect.anchoredPosition().y, startY + 75.0f);
    EXPECT_LT(text.alpha(), 1.0f);
    EXPECT_GT(text.alpha(), 0.0f);
    s.frames(15);  // 0.8 s: faded out and removed
    EXPECT_TRUE(popups(s).empty());
    EXPECT_TRUE(s.loggedErrors().empty()) << s.loggedErrors();
}

// A popup lives for less than 0.8 s. The second press comes at 0.3 s, so at 0.8 s the first popup
// is gone while the second is 0.5 s old, and at 1.1 s the second has gone too. Sharing one popup
// between presses would break the count of two.
TEST(UpgradePanel, QuickRefusedPressesEachMakeAndRemoveTheirOwnPopup) {
    ScreensWorld s;
    s.load();
    s.get<rim::Button>(paths::kWallButton).Press();
    s.seconds(0.3f);
    s.get<rim::Button>(paths::kWallButton).Press();
    EXPECT_EQ(popups(s).size(), 2u);
    EXPECT_EQ(s.haptics.count(HapticPattern::LightImpact), 2u);
    s.seconds(0.5f);  // the first has gone, the second is fading
    EXPECT_EQ(popups(s).size(), 1u);
    s.seconds(0.3f);
    EXPECT_TRUE(popups(s).empty());
}

// 110 covers the smash price of 100 but not the wall price of 125. After the purchase 10 is left
// against a new price of 160, so the smash hand has to go as well.
TEST(UpgradePanel, Cash110ShowsTheSmashHandOnlyAndBuyingItHidesIt) {
    ScreensWorld s;
    s.prefs.setFloat("Money", 110);
    s.load();
    EXPECT_TRUE(s.shown(paths::kSmashHand));
    EXPECT_FALSE(s.shown(paths::kWallHand));
    s.get<rim::Button>(paths::kSmashButton).Press();
    EXPECT_EQ(s.prefs.getFloat("Money"), 10.0f);
    EXPECT_EQ(s.textAt(paths::kSmashLevel), "LVL 2");
    EXPECT_EQ(s.textAt(paths::kSmashPrice), "160");
    EXPECT_FALSE(s.shown(paths::kSmashHand));
    EXPECT_TRUE(popups(s).empty());
    // Compares the whole list, so a LightImpact from the refusal path in addition to Success would
    // fail.
    EXPECT_EQ(s.haptics.presets(), std::vector<HapticPattern>{HapticPattern::Success});
}

TEST(UpgradePanel, Cash300BobsBothHandsTheSmashHandAQuarterSecondLater) {
    ScreensWorld s;
    s.prefs.setFloat("Money", 300);
    s.load();
    ASSERT_TRUE(s.shown(paths::kSmashHand));
    ASSERT_TRUE(s.shown(paths::kWallHand));
    rim::Vec2 wall0 = anchored(s, paths::kWallHand);
    rim::Vec2 smash0 = anchored(s, paths::kSmashHand);
    s.seconds(0.2f);
    EXPECT_LT(anchored(s, paths::kWallHand).x, wall0.x);
    EXPECT_GT(anchored(s, paths::kWallHand).y, wall0.y);
    EXPECT_EQ(anchored(s, paths::kSmashHand), smash0);  // still waiting
    // Now 0.7 s in. The smash hand waited 0.25 s and has moved for 0.45 s of its 0.5 s outward
    // stroke, so it is close to its far left point.
    s.seconds(0.5f);
    EXPECT_LT(anchored(s, paths::kSmashHand).x, smash0.x);
    // The bob stays within 10 units up and left of where it began.
    EXPECT_GE(anchored(s, paths::kWallHand).x, wall0.x - 10.0f - 1e-3f);
}

// 300 less 125 leaves 175, which still covers the next wall price of 158 and the smash price of
// 100. Both hands therefore stay wanted, and the refresh after the purchase must not start their
// tweens again.
TEST(UpgradePanel, BuyingTheWallLeavesBothHandsBobbingUndisturbed) {
    ScreensWorld s;
    s.prefs.setFloat("Money", 300);
    s.load();
    rim::Vec2 wall0 = anchored(s, paths::kWallHand);
    rim::Vec2 smash0 = anchored(s, paths::kSmashHand);
    s.seconds(0.6f);  // mid-bob
    // Calls the wallet directly, so the panel can learn of the purchase only from the wallet and
    // not from its own button.
    ASSERT_TRUE(s.wallet().UpdateMaxWall());
    EXPECT_EQ(s.prefs.getFloat("Money"), 175.0f);
    EXPECT_EQ(s.textAt(paths::kWallAmount), "X5.8");
    EXPECT_EQ(s.textAt(paths::kWallPrice), "158");
    EXPECT_TRUE(s.shown(paths::kWallHand));
    EXPECT_TRUE(s.shown(paths::kSmashHand));
    // Bobs of 0.5 s each way: an undisturbed hand is back where it began after whole
    // periods, 2 s for the wall hand and 2.25 s for the smash hand. A hand restarted at
    // 0.6 s would bob about the spot it had reached then.
    s.seconds(1.4f);
    EXPECT_NEAR(anchored(s, paths::kWallHand).x, wall0.x, 0.05f);
    EXPECT_NEAR(anchored(s, paths::kWallHand).y, wall0.y, 0.05f);
    // 2.25 s in all: the 0.25 s wait of the smash hand plus two full bobs of 1 s.
    s.seconds(0.25f);
    EXPECT_NEAR(anchored(s, paths::kSmashHand).x, smash0.x, 0.05f);
    EXPECT_NEAR(anchored(s, paths::kSmashHand).y, smash0.y, 0.05f);
}

TEST(UpgradePanel, PricesOfAThousandOrMoreShowInThousands) {
    struct Case {
        int smashPower;
        float maximumWall;
        const char* smashShown;
        const char* wallShown;
    };
    // The expected prices fit 15 x power - 20 and 40 x wall - 75: power 68 gives 1000, wall 37.5
    // gives 1425. The wall values are exact in binary, so no rounding enters the price. 580 is
    // below a thousand and keeps its plain form, while 1425 is cut to one decimal as 1.4K.
    const Case cases[] = {
        {68, 26.875f, "1.0K", "1.0K"},   // 1000 and 1000
        {102, 73.375f, "1.5K", "2.9K"},  // 1510 and 2860
        {40, 37.5f, "580", "1.4K"},      // 580 and 1425
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.smashShown);
        ScreensWorld s;
        // Only the power is stored, not the level, so the smash price has to come from the power.
        // Both keys are set before load(), since the wallet reads them when it wakes.
        s.prefs.setInt("SmashPower", c.smashPower);
        s.prefs.setFloat("MaximumWall", c.maximumWall);
        s.load();
        EXPECT_EQ(s.textAt(paths::kSmashPrice), c.smashShown);
        EXPECT_EQ(s.textAt(paths::kWallPrice), c.wallShown);
    }
}

// The smash button arrives first and the wall button follows. The panel may go inactive only after
// the later one has arrived; switching it off with the first would make the wall button vanish
// halfway.
TEST(UpgradePanel, PlaySlidesTheButtonsAwayThenDeactivatesThePanel) {
    ScreensWorld s;
    s.load();
    float wallX = anchored(s, paths::kWallButton).x;
    s.upgrades().DisablePanel();
    s.seconds(0.3f);
    EXPECT_FLOAT_EQ(anchored(s, paths::kSmashButton).x, 200.0f);
    // Together with the next check this catches the wall button on its way: it has left its start
    // but has not reached 200.
    EXPECT_NE(anchored(s, paths::kWallButton).x, wallX);
    EXPECT_LT(anchored(s, paths::kWallButton).x, 200.0f);
    EXPECT_TRUE(s.shown(paths::kUpgradePanel));
    s.seconds(0.1f);
    // The position can still be read although the panel is inactive by now, because the lookup by
    // path also finds inactive objects.
    EXPECT_FLOAT_EQ(anchored(s, paths::kWallButton).x, 200.0f);
    EXPECT_FALSE(s.shown(paths::kUpgradePanel));
}

}  // namespace
}  // namespace game::testing
