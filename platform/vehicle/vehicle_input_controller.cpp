/*
 * Fills the throttle and steering inputs from the keyboard axes each frame when asked to.
 */
#include "platform/vehicle/vehicle_input_controller.h"

#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"
#include "platform/vehicle/vehicle_axis_source.h"

namespace rim {

RIM_REGISTER(VehicleInputController, Component, "VehicleInputController") {
    t.field("throttleInput", &VehicleInputController::throttleInput);
    t.field("steeringInput", &VehicleInputController::steeringInput);
    t.field("readKeyboard", &VehicleInputController::readKeyboard);
}

void VehicleInputController::update() {
    // Leaves the values written by game code untouched.
    if (!readKeyboard) return;
    const VehicleAxisSource* axes = runtime().services().get<VehicleAxisSource>();
    // Without an axis source the inputs fall to 0 rather than keeping their last reading.
    throttleInput = axes ? axes->axis("Vertical") : 0.0f;
    steeringInput = axes ? axes->axis("Horizontal") : 0.0f;
}

}  // namespace rim
