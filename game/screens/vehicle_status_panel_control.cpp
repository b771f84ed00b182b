/*
 * Keeps the wheel-size panel at the player's car body and mirrors the wheels' current scale into a
 * fill bar and a status word. Enabling the component picks the panel to show and looks up the
 * player; from then on each update moves the panel and refreshes bar and word from that player.
 * The emoji pop-up stands apart from this loop: it runs only when EmojiStatus() is called, and
 * plays out through tweens.
 */
#include "game/screens/vehicle_status_panel_control.h"

#include "game/flow/game_services.h"
#include "game/flow/single_instance.h"
#include "game/run/player_controller.h"
#include "game/run/run_services.h"
#include "game/screens/vehicle_status.h"
#include "platform/core/errors.h"
#include "platform/core/prefs/prefs_store.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

RIM_REGISTER(VehicleStatusPanelControl, rim::Component, "VehicleStatusPanelControl") {
    t.field("EmojiPanel", &VehicleStatusPanelControl::EmojiPanel);
    t.field("StatusPanel", &VehicleStatusPanelControl::StatusPanel);
    t.hidden("Player", &VehicleStatusPanelControl::Player);
    t.field("FillImage", &VehicleStatusPanelControl::FillImage);
    t.hidden("MinWheelScale", &VehicleStatusPanelControl::MinWheelScale);
    t.hidden("MaxWheelScale", &VehicleStatusPanelControl::MaxWheelScale);
    t.field("StatusText", &VehicleStatusPanelControl::StatusText);
    t.field("EmojiImage", &VehicleStatusPanelControl::EmojiImage);
    t.field("HappyEmoji", &VehicleStatusPanelControl::HappyEmoji);
    t.hidden("HappyEmojiIndex", &VehicleStatusPanelControl::HappyEmojiIndex);
    t.field("AngryEmoji", &VehicleStatusPanelControl::AngryEmoji);
    t.hidden("AngryEmojiIndex", &VehicleStatusPanelControl::AngryEmojiIndex);
    t.op("StatusActivity", &VehicleStatusPanelControl::StatusActivity);
    t.op("EmojiStatus", &VehicleStatusPanelControl::EmojiStatus);
}

namespace {
constexpr const char* kEmojiTweenId = "EmojiScale";
}

void VehicleStatusPanelControl::awake() {
    publishLast(Instance, this);
    Published<VehicleStatusRole>::publishLast(*this, *this);
}

void VehicleStatusPanelControl::onEnable() {
    std::string mode = prefs(runtime()).getString("parametername");
    if (mode == "emoji")
        EmojiPanel->setActive(true);
    else if (mode == "status")
        StatusPanel->setActive(true);
    // Must come before StatusActivity(), which dereferences Player without a check, as update()
    // does.
    Player = runtime().findObjectOfType<PlayerController>();
    StatusActivity();
}

void VehicleStatusPanelControl::update() {
    const PlayerController& player = *Player;
    transform().setPosition(player.carVisualBody->position());
    StatusActivity();
}

void VehicleStatusPanelControl::StatusActivity() {
    const PlayerController& player = *Player;
    // With the default range 0.6 to 6, a wheel scale of 3.15 gives (3.15 + 0.15 - 0.6) / 5.4 =
    // 0.5, a half-full bar.
    FillImage->setFillAmount(
        vehicle_status::fillAmount(player.wheelCurrentScale, MinWheelScale, MaxWheelScale));
    // This runs every frame, so the text is set only when the word differs from the one shown.
    if (const char* word = vehicle_status::statusWord(player.wheelCurrentScale, player.BeginSmash))
        if (StatusText->text() != word) StatusText->setText(word);
}

void VehicleStatusPanelControl::EmojiStatus(bool scaleUp) {
    rim::Tweens& tw = tweens(runtime());
    // A pop-up still in progress would go on driving the scale, so it is ended before the reset to
    // zero below.
    tw.kill(kEmojiTweenId);
    rim::Image& emoji = *EmojiImage;
    rim::Transform& t = emoji.transform();
    t.setLocalScale({0, 0, 0});

    std::vector<std::string>& sprites = scaleUp ? HappyEmoji : AngryEmoji;
    // A reference to the member, so the increment at the end is kept for the next call; happy and
    // angry sprites advance independently.
    int& index = scaleUp ? HappyEmojiIndex : AngryEmojiIndex;
    // The wrap happens here rather than at the increment: with three sprites the stored index
    // reaches 3 after the last one and returns to 0 on the next call.
    if (index < 0 || static_cast<size_t>(index) >= sprites.size()) index = 0;
    emoji.setSprite(rim::at(sprites, index));

    // Pops in, stays for half a second, pops out: visible for 0.6 s.
    tw.sequence()
        .insert(0.0f, tw.scale(t, 1.0f, 0.15f).ease(rim::Ease::OutBack))
        .insert(0.5f, tw.scale(t, 0.0f, 0.1f).ease(rim::Ease::InBack))
        .id(kEmojiTweenId);
    index += 1;
}

}  // namespace game
