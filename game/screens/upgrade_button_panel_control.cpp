/*
 * Shows both upgrades against the stored cash, turns presses into purchases and answers a refusal
 * with a popup. UpdateButtons() reads the cash and both prices afresh and sets texts and hands
 * from them. Each button handler gives press() its widget and the CarUpdateManager method to run,
 * and a false result leads on to refuse(). awake() has to find the manager before start() makes
 * the first refresh, and onEnable() records the scale that press() returns to. Tween callbacks go
 * through references they test first, since their target may be gone by the time a tween ends.
 */
#include "game/screens/upgrade_button_panel_control.h"

#include <string>

#include "game/flow/game_services.h"
#include "game/flow/stored_values.h"
#include "game/run/finish_board_controller.h"
#include "game/run/run_services.h"
#include "game/screens/car_update_manager.h"
#include "game/screens/cash_format.h"
#include "game/screens/ui_controller.h"
#include "game/screens/upgrade_prices.h"
#include "platform/core/errors.h"
#include "platform/core/format.h"
#include "platform/core/prefs/prefs_store.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/services/haptics.h"
#include "platform/tween/widget_tweens.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace game {

RIM_REGISTER(UpgradeButtonPanelControl, rim::Component, "UpgradeButtonPanelControl") {
    t.field("smashPowerButton", &UpgradeButtonPanelControl::smashPowerButton);
    t.field("MaxWallButton", &UpgradeButtonPanelControl::MaxWallButton);
    t.hidden("buttonLocalScale", &UpgradeButtonPanelControl::buttonLocalScale);
    t.hidden("carUpdateManager", &UpgradeButtonPanelControl::carUpdateManager);
    t.field("smashLevel", &UpgradeButtonPanelControl::smashLevel);
    t.field("NextSmashUpgradeAmount", &UpgradeButtonPanelControl::NextSmashUpgradeAmount);
    t.field("smashHandIndicator", &UpgradeButtonPanelControl::smashHandIndicator);
    t.field("maxwallAmountText", &UpgradeButtonPanelControl::maxwallAmountText);
    t.field("maxWallUpgradeAmount", &UpgradeButtonPanelControl::maxWallUpgradeAmount);
    t.field("wallHandIndicator", &UpgradeButtonPanelControl::wallHandIndicator);
    t.field("notEnoughCashPrefab", &UpgradeButtonPanelControl::notEnoughCashPrefab);
    t.op("UpdateButtons", &UpgradeButtonPanelControl::UpdateButtons);
    t.op("OnSmashButtonPressed", &UpgradeButtonPanelControl::OnSmashButtonPressed);
    t.op("OnMaxWallButtonPressed", &UpgradeButtonPanelControl::OnMaxWallButtonPressed);
    t.op("DisablePanel", &UpgradeButtonPanelControl::DisablePanel);
}

void UpgradeButtonPanelControl::awake() {
    carUpdateManager = getComponent<CarUpdateManager>();
}

void UpgradeButtonPanelControl::onEnable() {
    // Read from the smash button alone, yet press() applies it to either button, so the two need
    // the same rest scale.
    buttonLocalScale = smashPowerButton->transform().localScale();
}

void UpgradeButtonPanelControl::start() {
    UpdateButtons();
    FinishBoardController::Instance->spawnFinishing(false);
}

bool UpgradeButtonPanelControl::showHand(rim::RectTransform& hand, float delay) {
    rim::Tweens& tw = tweens(runtime());
    // A hand already bobbing is left alone, so a purchase does not restart it.
    if (tw.isTweening(&hand)) return false;
    // The hand swings between its present place and a point 10 left and 10 up, half a second each
    // way: from (100, 40) to (90, 50) and back. Starting again in mid-swing would take a displaced
    // point as the new base, which the check above prevents.
    rim::Vec2 p = hand.anchoredPosition();
    rim::anchorPos(tw, hand, {p.x - 10.0f, p.y + 10.0f}, 0.5f)
        .loops(rim::kEndless, rim::LoopType::Yoyo)
        .delay(delay);
    hand.sceneObject().setActive(true);
    return true;
}

void UpgradeButtonPanelControl::UpdateButtons() {
    rim::PrefsStore& store = prefs(runtime());
    const CarUpdateManager& manager = *carUpdateManager;
    float money = store.getFloat("Money");

    maxwallAmountText->setText(
        "X" + rim::formatF1(stored::maximumWall(runtime(), upgrade::kSeedMaximumWall)));
    int32_t wallPrice = manager.NextWallUpdateCost();
    maxWallUpgradeAmount->setText(compactCash(wallPrice));
    // When the wall hand starts in this refresh, the smash hand follows 0.25 s later, a quarter of
    // the one-second swing, so the two do not move in step. If the wall hand is hidden or was
    // already bobbing, the delay stays 0.
    float delay = 0.0f;
    // Cash equal to the price is enough: at a price of 100, cash of 100 shows the hand and 99.5
    // hides it.
    if (money < static_cast<float>(wallPrice))
        wallHandIndicator->sceneObject().setActive(false);
    else if (showHand(*wallHandIndicator, 0.0f))
        delay = 0.25f;

    smashLevel->setText(
        "LVL " + std::to_string(stored::smashUpLevel(runtime(), upgrade::kSeedSmashUpLevel)));
    int32_t smashPrice = manager.NextSmashUpdateCost();
    NextSmashUpgradeAmount->setText(compactCash(smashPrice));
    if (money < static_cast<float>(smashPrice))
        smashHandIndicator->sceneObject().setActive(false);
    else
        showHand(*smashHandIndicator, delay);
}

void UpgradeButtonPanelControl::OnSmashButtonPressed() {
    press(*smashPowerButton, &CarUpdateManager::UpdateSmash);
}

void UpgradeButtonPanelControl::OnMaxWallButtonPressed() {
    press(*MaxWallButton, &CarUpdateManager::UpdateMaxWall);
}

void UpgradeButtonPanelControl::press(rim::RectTransform& button, bool (CarUpdateManager::*buy)()) {
    rim::Tweens& tw = tweens(runtime());
    rim::Transform& t = button.transform();
    rim::Ref<rim::Transform> pressed = &t;
    // The recorded scale is used, not the current one, so pressing again during the shrink does
    // not compound it: a rest scale of 1 goes to 0.9, not 0.81. When the tween ends the button
    // snaps back to rest in one step. The purchase below does not wait for any of this.
    rim::Vec3 rest = buttonLocalScale;
    tw.scale(t, rest * 0.9f, 0.1f).onComplete([pressed, rest] {
        if (rim::Transform* b = pressed.get()) b->setLocalScale(rest);
    });
    // A purchase has already refreshed this panel.
    if ((carUpdateManager.require()->*buy)()) return;
    refuse(button);
}

void UpgradeButtonPanelControl::refuse(const rim::RectTransform& button) {
    rim::Runtime& rt = runtime();
    haptic(rt, rim::HapticPattern::LightImpact);
    rim::Transform& parent = UiController::Instance->transform();
    rim::SceneObject& copy = rt.instantiate(notEnoughCashPrefab->sceneObject(), &parent);
    rim::Transform& t = copy.transform();
    rim::RectTransform* rect = copy.getComponent<rim::RectTransform>();
    if (!rect) rim::throwMissingReference("RectTransform (on the refusal popup)");
    rim::Text* text = copy.getComponentInChildren<rim::Text>(true);
    if (!text) {
        // Without its words the popup could never fade out and remove itself.
        rt.destroy(&copy);
        rim::throwMissingReference("Text (in the refusal popup)");
    }
    // Placed before the tweens are made, because the rise below reads the anchored position and
    // must start from this spot, 20 above the button's own local position.
    t.setLocalPosition(button.transform().localPosition() + rim::Vec3{0, 20, 0});
    // Zero scale lets the popup grow from nothing; OutBack carries it slightly past full size
    // before it settles.
    t.setLocalScale({0, 0, 0});

    rim::Tweens& tw = tweens(rt);
    tw.scale(t, 1.0f, 0.25f).ease(rim::Ease::OutBack);
    rim::anchorPosY(tw, *rect, rect->anchoredPosition().y + 75.0f, 0.5f);
    rim::Ref<rim::SceneObject> popup = &copy;
    // The fade waits for the half-second rise and then takes 0.25 s, so the popup removes itself
    // 0.75 s after the refusal.
    rim::fade(tw, *text, 0.0f, 0.25f).delay(0.5f).onComplete([popup] {
        if (rim::SceneObject* o = popup.get()) o->runtime()->destroy(o);
    });
}

void UpgradeButtonPanelControl::DisablePanel() {
    rim::Tweens& tw = tweens(runtime());
    rim::anchorPosX(tw, *smashPowerButton, 200.0f, 0.25f).ease(rim::Ease::InBack);
    rim::Ref<rim::SceneObject> panel = &sceneObject();
    // The wall button starts 0.1 s late and arrives at 0.35 s, after the smash button's 0.25 s.
    // Switching the panel off hangs on this later tween, so both buttons finish their slide first;
    // a change to either duration has to keep that order.
    rim::anchorPosX(tw, *MaxWallButton, 200.0f, 0.25f)
        .ease(rim::Ease::InBack)
        .delay(0.1f)
        .onComplete([panel] {
            if (rim::SceneObject* o = panel.get()) o->setActive(false);
        });
}

}  // namespace game
