#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace game {

class PlayerController;
class UpgradeButtonPanelControl;

// The two purchasable upgrades, smash power and maximum wall: seeds their keys in the
// preferences store, prices the next level of each and carries out a purchase, which takes
// the price from the stored cash and tells the money display, the upgrade panel, the finish
// row and the player's car. Sits on the upgrade panel's object.
class CarUpdateManager : public rim::Component {
    RIM_OBJECT(CarUpdateManager)
public:
    // Declared for the scenes that expect it; nothing publishes or reads it.
    static inline rim::Ref<CarUpdateManager> Instance;

    // When set, smashPower and maximumWall overwrite the stored values on every wake.
    bool setManualValue = false;
    int smashPower = 10;
    float maximumWall = 3.2f;
    rim::Ref<UpgradeButtonPanelControl> upgradeButtonPanelControl;  // same object, on wake
    rim::Ref<PlayerController> playerController;                    // found on wake

    int32_t NextSmashUpdateCost() const;
    int32_t NextWallUpdateCost() const;
    // True when bought; false, with nothing changed, when the cash is short.
    bool UpdateSmash();
    bool UpdateMaxWall();
    void ValueAssign();

    void awake() override;

private:
    // Takes the price from the stored cash; false when there is too little, or when the
    // store could not take the new amount (then nothing may be handed out for it).
    bool pay(int32_t price);
};

}  // namespace game
