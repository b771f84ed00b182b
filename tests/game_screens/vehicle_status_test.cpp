// The vehicle status panel: which presentation shows, the fill bar and status word from
// the car's wheel size, and the emoji pop-ups in turn.
#include <gtest/gtest.h>

#include "game/flow/single_instance.h"
#include "game/run/player_controller.h"
#include "game/run/run_roles.h"
#include "game/screens/vehicle_status_panel_control.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens_world.h"

namespace game::testing {
namespace {

TEST(VehicleStatusPanel, PreferenceTextPicksThePresentation) {
    struct Case {
        const char* mode;
        bool emoji, status;
    };
    const Case cases[] = {{"emoji", true, false},
                          {"status", false, true},
                          {"", false, false},
                          {"Emoji", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ScreensWorld s;
        if (*c.mode) s.prefs.setString("parametername", c.mode);
        s.load();
        EXPECT_EQ(s.shown(paths::kEmojiPanel), c.emoji);
        EXPECT_EQ(s.shown(paths::kStatusPanel), c.status);
        EXPECT_EQ(s.status().Player.get(), s.player);
    }
}

TEST(VehicleStatusPanel, WordAndBarFollowTheWheelSizeEachFrame) {
    ScreensWorld s;
    s.prefs.setString("parametername", "status");
    s.load();
    auto& fill = s.get<rim::Image>(paths::kStatusFill);
    struct Step {
        float wheels;
        bool smashing;
        const char* word;  // what the panel reads after the frame
    };
    const Step steps[] = {
        {0.85f, false, "SMALL"},  {2.0f, false, "NORMAL"},
        {3.0f, false, "STRONG"},  {4.37f, false, "STRONG"},  // the gap keeps the last word
        {5.0f, false, "MASSIVE"}, {6.0f, false, "MASSIVE"},  // above the table: kept
        {0.5f, true, "MASSIVE"},  // run-out under way: not wasted, and a = 0.65 is below 1
        {0.5f, false, "WASTED"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(::testing::Message() << step.wheels << (step.smashing ? " smashing" : ""));
        s.player->wheelCurrentScale = step.wheels;
        s.player->BeginSmash = step.smashing;
        s.frames(1);
        EXPECT_EQ(s.textAt(paths::kStatusText), step.word);
    }
    s.player->wheelCurrentScale = 0.85f;
    s.frames(1);
    EXPECT_NEAR(fill.fillAmount(), 0.4f / 5.4f, 1e-6f);
    s.player->wheelCurrentScale = 6.0f;
    s.frames(1);
    EXPECT_EQ(fill.fillAmount(), 1.0f);
}

TEST(VehicleStatusPanel, RidesWithTheCarBody) {
    ScreensWorld s;
    s.load();
    s.player->transform().setPosition({2, 0, 40});
    s.frames(1);
    rim::Vec3 body = s.player->carVisualBody->position();
    rim::Vec3 panel = s.at(paths::kStatus).transform().position();
    EXPECT_NEAR(panel.x, body.x, 1e-4f);
    EXPECT_NEAR(panel.y, body.y, 1e-4f);
    EXPECT_NEAR(panel.z, body.z, 1e-4f);
}

TEST(VehicleStatusPanel, EmojisPopUpInTurnAndANewOneCutsTheOldShort) {
    ScreensWorld s;
    s.prefs.setString("parametername", "emoji");
    s.load();
    auto& emoji = s.get<rim::Image>(paths::kEmoji);
    const VehicleStatusPanelControl& panel = s.status();
    ASSERT_EQ(panel.HappyEmoji.size(), 2u);
    VehicleStatusRole& role = Published<VehicleStatusRole>::require();

    // Growth through the car itself: the run calls the panel.
    s.player->Trigger_ScaleUp(0.4f);
    EXPECT_EQ(emoji.sprite(), panel.HappyEmoji[0]);
    EXPECT_EQ(emoji.transform().localScale().x, 0.0f);
    s.seconds(0.3f);
    EXPECT_FLOAT_EQ(emoji.transform().localScale().x, 1.0f);
    s.seconds(0.4f);
    EXPECT_FLOAT_EQ(emoji.transform().localScale().x, 0.0f);  // gone after 0.6 s

    role.EmojiStatus(true);
    EXPECT_EQ(emoji.sprite(), panel.HappyEmoji[1]);
    s.seconds(0.3f);
    role.EmojiStatus(true);  // while showing: starts over from nothing
    EXPECT_EQ(emoji.sprite(), panel.HappyEmoji[0]);
    EXPECT_EQ(emoji.transform().localScale().x, 0.0f);
    s.seconds(0.45f);  // the old pop-out would have run by now; the new one still shows
    EXPECT_FLOAT_EQ(emoji.transform().localScale().x, 1.0f);

    role.EmojiStatus(false);
    EXPECT_EQ(emoji.sprite(), panel.AngryEmoji[0]);
    role.EmojiStatus(false);
    EXPECT_EQ(emoji.sprite(), panel.AngryEmoji[1]);
    role.EmojiStatus(false);
    EXPECT_EQ(emoji.sprite(), panel.AngryEmoji[0]);
    EXPECT_TRUE(s.loggedErrors().empty()) << s.loggedErrors();
}

}  // namespace
}  // namespace game::testing
