#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace rim {
class VehicleInputController;
}

namespace game {

// Holds the run's state and relays the driving input to the vehicle package. A level
// starts, completes and fails through it.
class GameManager : public rim::Component {
    RIM_OBJECT(GameManager)
public:
    enum class GameState : int32_t {
        game_idle = 0,
        level_started = 1,
        level_complete = 2,
        level_failed = 3,
        level_pause = 4,
    };

    static inline rim::Ref<GameManager> Instance;

    // Looked up when enabled; not set by the designer. The player vehicle is held by its
    // base type here so that the flow does not depend on the run's classes.
    rim::Ref<rim::Component> playerController;
    rim::Ref<rim::VehicleInputController> vehicleInputController;
    float minimumCarSpeed = 0;
    GameState currentGameState = GameState::game_idle;
    float swipeValue = 0;
    float horizontalInput = 0;
    float verticalInput = 0;
    bool bonusLevel = false;

    float _HorizontalInput() const { return horizontalInput; }
    void _HorizontalInput(float value);
    float _VerticalInput() const { return verticalInput; }
    void _VerticalInput(float value);
    float MinimumCarSpeed() const { return minimumCarSpeed; }
    void MinimumCarSpeed(float value) { minimumCarSpeed = value; }
    float userSwipeValue() const { return swipeValue; }
    void userSwipeValue(float value) { swipeValue = value / 200.0f; }

    void Execute_LevelStartEvents();
    void Execute_LevelCompleteActions();
    void Execute_LevelFailedActions();

    void onEnable() override;
};

}  // namespace game
