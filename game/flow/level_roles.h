#pragma once

// What the game state manager needs from the other parts of a level. The screen controller,
// the chase camera, the finish effects and the swipe detector publish themselves in these
// roles (game/flow/single_instance.h) when they wake.

namespace game {

class ScreenControllerRole {
public:
    static constexpr const char* kRoleName = "UiController";
    virtual ~ScreenControllerRole() = default;
    virtual void OnTrigger_LevelComplete() = 0;  // complete panel, in-play panels hidden
    virtual void UpdateCashAmount() = 0;         // banks the level's cash
    virtual void OnTrigger_LevelFailed() = 0;    // failed screen
};

class ChaseCameraRole {
public:
    static constexpr const char* kRoleName = "CameraSmoothFollow";
    virtual ~ChaseCameraRole() = default;
    virtual void OnTrigger_FinishCamAngle() = 0;  // stop following, circle the car
};

class FinishEffectsRole {
public:
    static constexpr const char* kRoleName = "Finish_VFX";
    virtual ~FinishEffectsRole() = default;
    virtual void OnTrigger_EnableVFX() = 0;
};

class SteeringRole {
public:
    static constexpr const char* kRoleName = "SwipeDetector";
    virtual ~SteeringRole() = default;
    virtual bool IsEnableSwipeControl() const = 0;
    virtual void IsEnableSwipeControl(bool enabled) = 0;
};

}  // namespace game
