#pragma once

#include "platform/core/component.h"

namespace rim {

// The per-scene input of the vehicle package. Cars read the two inputs every physics
// tick. Game code writes them; with readKeyboard on, they are taken from the
// "Vertical" and "Horizontal" axes every frame instead.
class VehicleInputController : public Component {
    RIM_OBJECT(VehicleInputController)
public:
    float throttleInput = 0;  // forward drive, 0 for none; below 0 brakes, then reverses
    float steeringInput = 0;  // below 0 left, above 0 right; 1 is full lock
    bool readKeyboard = false;

    void update() override;
};

}  // namespace rim
