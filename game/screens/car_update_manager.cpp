/*
 * Sells the smash power and maximum wall upgrades for stored cash. Waking seeds and loads the
 * stored values into the fields, and those fields then decide both the next price and whether the
 * cap is reached. A purchase checks the cap, takes the money through pay, raises the field, stores
 * it, and only then tells the panel, the finish row or the car.
 */
#include "game/screens/car_update_manager.h"

#include "game/flow/game_services.h"
#include "game/flow/stored_values.h"
#include "game/run/finish_board_controller.h"
#include "game/run/player_controller.h"
#include "game/run/run_services.h"
#include "game/screens/display_money.h"
#include "game/screens/upgrade_button_panel_control.h"
#include "game/screens/upgrade_prices.h"
#include "platform/core/prefs/prefs_store.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"
#include "platform/render/particle_system.h"
#include "platform/services/haptics.h"

namespace game {

RIM_REGISTER(CarUpdateManager, rim::Component, "CarUpdateManager") {
    t.field("setManualValue", &CarUpdateManager::setManualValue);
    t.field("smashPower", &CarUpdateManager::smashPower);
    t.field("maximumWall", &CarUpdateManager::maximumWall);
    t.hidden("upgradeButtonPanelControl", &CarUpdateManager::upgradeButtonPanelControl);
    t.hidden("playerController", &CarUpdateManager::playerController);
    t.op("ValueAssign", &CarUpdateManager::ValueAssign);
}

void CarUpdateManager::awake() {
    playerController = runtime().findObjectOfType<PlayerController>();
    upgradeButtonPanelControl = getComponent<UpgradeButtonPanelControl>();
    ValueAssign();
}

// Seeds only keys that are absent, so upgrades already bought survive a wake. Manual values go in
// after the seeds and replace stored purchases, but leave SmashUpLevel as it was.
void CarUpdateManager::ValueAssign() {
    rim::PrefsStore& store = prefs(runtime());
    if (!store.hasKey("SmashPower")) store.setInt("SmashPower", upgrade::kSeedSmashPower);
    if (!store.hasKey("MaximumWall")) store.setFloat("MaximumWall", upgrade::kSeedMaximumWall);
    if (!store.hasKey("SmashUpLevel")) store.setInt("SmashUpLevel", upgrade::kSeedSmashUpLevel);
    if (setManualValue) {
        store.setInt("SmashPower", smashPower);
        store.setFloat("MaximumWall", maximumWall);
    }
    // Read back through the stored accessors whichever branch ran, so the fields match what
    // Checking_IsLevelComplete reads during the run-out.
    smashPower = stored::smashPower(runtime());
    maximumWall = stored::maximumWall(runtime());
}

int32_t CarUpdateManager::NextSmashUpdateCost() const {
    return upgrade::smashCost(smashPower);
}

int32_t CarUpdateManager::NextWallUpdateCost() const {
    return upgrade::wallCost(maximumWall);
}

// Exactly enough cash is enough: 1500 in hand pays a price of 1500 and leaves 0.
bool CarUpdateManager::pay(int32_t price) {
    rim::Runtime& rt = runtime();
    rim::PrefsStore& store = prefs(rt);
    float money = store.getFloat("Money");
    // Never a price that pays out, and a cash value that is no number buys nothing.
    if (price <= 0 || !(money >= static_cast<float>(price))) return false;
    haptic(rt, rim::HapticPattern::Success);
    if (!store.setFloat("Money", money - static_cast<float>(price))) return false;
    if (DisplayMoney* display = DisplayMoney::Instance.get()) display->UpdateMoney();
    return true;
}

bool CarUpdateManager::UpdateSmash() {
    // Tested before pay, so a purchase refused at the cap costs nothing. Taking the step off the
    // limit, rather than adding it to the power, keeps the test from overflowing.
    if (smashPower > stored::kMaxSmashPower - upgrade::kSmashPowerStep) return false;
    if (!pay(NextSmashUpdateCost())) return false;
    rim::PrefsStore& store = prefs(runtime());
    smashPower = upgrade::wrapAdd(smashPower, upgrade::kSmashPowerStep);
    store.setInt("SmashPower", smashPower);
    store.setInt("SmashUpLevel", upgrade::wrapAdd(store.getInt("SmashUpLevel"), 1));
    upgradeButtonPanelControl->UpdateButtons();
    playerController->smashUpgradeParticle->play();
    playerController->UpgradeWheelScale();
    return true;
}

bool CarUpdateManager::UpdateMaxWall() {
    // A step that lands exactly on the limit is still sold.
    if (maximumWall + upgrade::kMaximumWallStep > stored::kMaxMaximumWall) return false;
    if (!pay(NextWallUpdateCost())) return false;
    maximumWall += upgrade::kMaximumWallStep;
    prefs(runtime()).setFloat("MaximumWall", maximumWall);
    upgradeButtonPanelControl->UpdateButtons();
    // The new value is already stored here, so whatever reads the key from now on sees the wall
    // just bought.
    FinishBoardController::Instance->spawnFinishing(true);
    playerController->wallUpgradeParticle->play();
    return true;
}

}  // namespace game
