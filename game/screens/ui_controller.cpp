/*
 * Switches the level's screens and passes events on to the panels. awake publishes the object as
 * Instance and under two roles, onEnable resets the screens, and the OnTrigger methods move on
 * from there. The pick-up counters and the best multiplier are kept here, where the counter and
 * level-complete panels read them, and UpdateCashAmount turns them into stored money.
 */
#include "game/screens/ui_controller.h"

#include <string>

#include "game/flow/game_manager.h"
#include "game/flow/game_services.h"
#include "game/flow/load_scene_controller.h"
#include "game/flow/single_instance.h"
#include "game/run/run_services.h"
#include "game/screens/collectable_panel_control.h"
#include "game/screens/hand_panel_control.h"
#include "game/screens/level_complete_panel_control.h"
#include "game/screens/top_panel_control.h"
#include "game/screens/upgrade_button_panel_control.h"
#include "platform/core/prefs/prefs_store.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/services/haptics.h"
#include "platform/tween/tweens.h"
#include "platform/ui/text.h"

namespace game {

RIM_REGISTER(UiController, rim::Component, "UiController") {
    t.field("gamePlay_UI", &UiController::gamePlay_UI);
    t.field("levelComplete_UI", &UiController::levelComplete_UI);
    t.field("levelFailed_UI", &UiController::levelFailed_UI);
    t.field("displayLevelIndex", &UiController::displayLevelIndex);
    t.field("handPanelControl", &UiController::handPanelControl);
    t.field("upgradeButtonPanelControl", &UiController::upgradeButtonPanelControl);
    t.field("topPanelControl", &UiController::topPanelControl);
    t.field("collectablePanelControl", &UiController::collectablePanelControl);
    t.field("levelCompletePanelControl", &UiController::levelCompletePanelControl);
    t.field("UpdateMaxWallImage", &UiController::UpdateMaxWallImage);
    t.field("BonusLevel", &UiController::BonusLevel);
    t.hidden("CashCollectedInThisLevel", &UiController::CashCollectedInThisLevel);
    t.hidden("TireCollectedInThisLevel", &UiController::TireCollectedInThisLevel);
    t.field("cashMultiplier", &UiController::cashMultiplier);
    t.op("UpdateCashMultiplier", &UiController::UpdateCashMultiplier);
    t.op("EnableUpdateMaxWallImage", &UiController::EnableUpdateMaxWallImage);
    t.op("UpdateCashAmount", &UiController::UpdateCashAmount);
    t.op("OnTrigger_PlayGame", &UiController::OnTrigger_PlayGame);
    t.op("OnTrigger_LevelComplete", &UiController::OnTrigger_LevelComplete);
    t.op("OnTrigger_LevelFailed", &UiController::OnTrigger_LevelFailed);
    t.op("OnTrigger_LoadNextLevel", &UiController::OnTrigger_LoadNextLevel);
    t.op("OnTrigger_ReloadCurrentLevel", &UiController::OnTrigger_ReloadCurrentLevel);
}

void UiController::awake() {
    // A controller that wakes while another is live publishes nothing, so Instance and both roles
    // are claimed together. It still writes its own level label below.
    if (!Instance) {
        publishFirst(Instance, this);
        // The flow and the run reach the screens through these roles.
        Published<ScreenControllerRole>::publishFirst(*this, *this);
        Published<RunScreenRole>::publishFirst(*this, *this);
    }
    if (rim::Text* level = displayLevelIndex.get())
        level->setText("Level " + std::to_string(LoadSceneController::_currentDisplayIndex));
}

void UiController::onEnable() {
    gamePlay_UI->setActive(true);
    levelFailed_UI->setActive(false);
    levelComplete_UI->setActive(false);
    // Both DisablePanel calls bring their panels to the hidden state from which the later
    // EnablePanel calls animate.
    collectablePanelControl->DisablePanel();
    levelCompletePanelControl->DisablePanel();
    if (LoadSceneController::Instance->isBonusLevel) {
        // BonusLevel is dereferenced only on bonus levels, so other levels can leave it
        // unassigned. The badge pulses between its own scale and 0.9, one second each way.
        rim::SceneObject& badge = *BonusLevel;
        tweens(runtime())
            .scale(badge.transform(), 0.9f, 1.0f)
            .loops(rim::kEndless, rim::LoopType::Yoyo);
        badge.setActive(true);
    }
}

void UiController::UpdateCashMultiplier(float currentMultiplier) {
    // Only a higher value replaces the current one: starting at 1, reports of 1.5, 3 and 2 leave
    // 3. The starting value takes part too, so lower reports never reduce it.
    if (currentMultiplier > cashMultiplier) cashMultiplier = currentMultiplier;
}

void UiController::EnableUpdateMaxWallImage() {
    rim::SceneObject& badge = *UpdateMaxWallImage;
    rim::Tweens& tw = tweens(runtime());
    // A repeated trigger while the badge pops in does nothing.
    if (tw.isTweening(&badge.transform())) return;
    haptic(runtime(), rim::HapticPattern::HeavyImpact);
    // The guard above looks for a tween on this very transform, so the pop has to keep scaling the
    // badge's transform for repeats to be ignored.
    tw.scale(badge.transform(), 1.0f, 0.25f).ease(rim::Ease::OutBack);
    badge.setActive(true);
}

void UiController::UpdateCollectableTexts() {
    collectablePanelControl->UpdateTexts();
}

float UiController::totalCashInThisLevel() const {
    // A wheel is worth as much as one unit of cash. With 12 cash, 5 wheels and a multiplier of 1.5
    // the result is 25.5; nothing is rounded here, so the fraction reaches the store. A multiplier
    // of 0 makes the total 0.
    int pickups = CashCollectedInThisLevel + TireCollectedInThisLevel;
    return cashMultiplier * static_cast<float>(pickups);
}

// Adds to the stored sum, so a second call would bank the same total again; call it once per
// completed level, after the last pick-up and multiplier report, since later changes are not
// added.
void UiController::UpdateCashAmount() {
    rim::PrefsStore& store = prefs(runtime());
    store.setFloat("Money", store.getFloat("Money") + totalCashInThisLevel());
}

// Level start events run first, then the start widgets leave and the counters appear, and steering
// is switched on last. It needs a live GameManager and a published SteeringRole.
void UiController::OnTrigger_PlayGame() {
    GameManager::Instance->Execute_LevelStartEvents();
    upgradeButtonPanelControl->DisablePanel();
    handPanelControl->DiablePanel();
    collectablePanelControl->EnablePanel();
    topPanelControl->disableMoneyPanel();
    Published<SteeringRole>::require().IsEnableSwipeControl(true);
}

// The level-complete panel is only scheduled here and appears after its delay. The counters are
// deactivated directly instead of through DisablePanel, so no fade is started on them.
void UiController::OnTrigger_LevelComplete() {
    levelCompletePanelControl->EnablePanel();
    collectablePanelControl->sceneObject().setActive(false);
    topPanelControl->sceneObject().setActive(false);
    levelFailed_UI->setActive(false);
}

// Unlike completion, failure swaps the screens at once, with no delay or animation.
void UiController::OnTrigger_LevelFailed() {
    gamePlay_UI->setActive(false);
    levelFailed_UI->setActive(true);
    levelComplete_UI->setActive(false);
}

// Makes the same LoadLevel call as OnTrigger_ReloadCurrentLevel and differs only by the haptic, so
// which level opens is decided by LoadSceneController, not by the choice of trigger.
void UiController::OnTrigger_LoadNextLevel() {
    haptic(runtime(), rim::HapticPattern::LightImpact);
    LoadSceneController::Instance->LoadLevel();
}

void UiController::OnTrigger_ReloadCurrentLevel() {
    LoadSceneController::Instance->LoadLevel();
}

}  // namespace game
