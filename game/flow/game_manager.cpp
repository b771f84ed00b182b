/*
 * Moves one level through its states and passes each change on to the parts that react to it.
 * Enabling publishes the instance and finds the player and the vehicle input. The input setters
 * then keep each value and copy it to the vehicle. Start, complete and fail each tell
 * LoadSceneController, which saves progress or reports the event but loads no scene from these
 * calls. Camera, effects, screen and steering are reached through Published roles.
 */
#include "game/flow/game_manager.h"

#include "game/flow/game_services.h"
#include "game/flow/level_roles.h"
#include "game/flow/load_scene.h"
#include "game/flow/load_scene_controller.h"
#include "game/flow/single_instance.h"
#include "platform/core/prefs/prefs_store.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"
#include "platform/vehicle/vehicle_input_controller.h"

namespace game {

RIM_ENUM_NAMES(GameManager::GameState, "GameState",
               ({{"game_idle", 0},
                 {"level_started", 1},
                 {"level_complete", 2},
                 {"level_failed", 3},
                 {"level_pause", 4}}));

RIM_REGISTER(GameManager, rim::Component, "GameManager") {
    t.hidden("playerController", &GameManager::playerController);
    t.hidden("vehicleInputController", &GameManager::vehicleInputController);
    t.field("minimumCarSpeed", &GameManager::minimumCarSpeed);
    t.field("currentGameState", &GameManager::currentGameState);
    t.field("swipeValue", &GameManager::swipeValue);
    t.field("horizontalInput", &GameManager::horizontalInput);
    t.field("verticalInput", &GameManager::verticalInput);
    t.field("bonusLevel", &GameManager::bonusLevel);
    t.op("Execute_LevelStartEvents", &GameManager::Execute_LevelStartEvents);
    t.op("Execute_LevelCompleteActions", &GameManager::Execute_LevelCompleteActions);
    t.op("Execute_LevelFailedActions", &GameManager::Execute_LevelFailedActions);
}

void GameManager::onEnable() {
    rim::Runtime& rt = runtime();
    if (!LoadScene::Instance) {
        // Started straight from a level scene (no start scene): remember where we are.
        rim::Scene* active = rt.activeScene();
        prefs(rt).setInt("CurrentLevel", active ? active->buildIndex() : 0);
    }
    publishLast(Instance, this);
    // Found by registered name, so no run header is needed here. If no such type is registered,
    // playerController keeps the value it had.
    if (const rim::TypeInfo* type = rim::TypeRegistry::instance().find("PlayerController"))
        playerController = rt.findObjectOfType(*type);
    vehicleInputController = rt.findObjectOfType<rim::VehicleInputController>();
}

void GameManager::_HorizontalInput(float value) {
    horizontalInput = value;
    vehicleInputController->steeringInput = value;
}

void GameManager::_VerticalInput(float value) {
    verticalInput = value;
    vehicleInputController->throttleInput = value;
}

void GameManager::Execute_LevelStartEvents() {
    // A repeated start is dropped, so the level start is not reported twice in a row.
    if (currentGameState == GameState::level_started) return;
    currentGameState = GameState::level_started;
    LoadSceneController::Instance->OnTrigger_StartCurrentLevel();
}

void GameManager::Execute_LevelCompleteActions() {
    // Progress is saved first, so it is already stored if one of the required roles below is
    // missing and raises an error.
    LoadSceneController::Instance->OnTrigger_LoadNextLevel();
    currentGameState = GameState::level_complete;
    Published<ChaseCameraRole>::require().OnTrigger_FinishCamAngle();
    // Finish effects are optional, so this role is tested with get(), while the others go through
    // require().
    if (FinishEffectsRole* vfx = Published<FinishEffectsRole>::get()) vfx->OnTrigger_EnableVFX();
    ScreenControllerRole& ui = Published<ScreenControllerRole>::require();
    ui.OnTrigger_LevelComplete();
    ui.UpdateCashAmount();
    Published<SteeringRole>::require().IsEnableSwipeControl(false);
}

void GameManager::Execute_LevelFailedActions() {
    LoadSceneController::Instance->OnTrigger_ReloadCurrentLevel();
    currentGameState = GameState::level_failed;
    Published<ScreenControllerRole>::require().OnTrigger_LevelFailed();
    Published<SteeringRole>::require().IsEnableSwipeControl(false);
    // Clears the vehicle's own inputs, since with swipe control off the last throttle would
    // otherwise stay applied.
    rim::VehicleInputController& input = *vehicleInputController;
    input.throttleInput = 0;
    input.steeringInput = 0;
}

}  // namespace game
