#pragma once

// What the player run needs from the screens. The screen controller and the vehicle status
// panel publish themselves in these roles (game/flow/single_instance.h) when they wake, so
// the run does not depend on their classes.

namespace game {

class RunScreenRole {
public:
    static constexpr const char* kRoleName = "UiController";
    virtual ~RunScreenRole() = default;

    // Per-level pick-up counters, raised by the player vehicle and read by the screens.
    int CashCollectedInThisLevel = 0;
    int TireCollectedInThisLevel = 0;

    // Keeps the largest multiplier reported by a smashed parked car.
    virtual void UpdateCashMultiplier(float currentMultiplier) = 0;
    // Pops the maximum-wall badge.
    virtual void EnableUpdateMaxWallImage() = 0;
    // collectablePanelControl.UpdateTexts(): refreshes the counters panel.
    virtual void UpdateCollectableTexts() = 0;
};

class VehicleStatusRole {
public:
    static constexpr const char* kRoleName = "VehicleStatusPanelControl";
    virtual ~VehicleStatusRole() = default;
    // Happy (true) on every growth, angry (false) on every shrink.
    virtual void EmojiStatus(bool scaleUp) = 0;
};

}  // namespace game
