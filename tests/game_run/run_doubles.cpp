/*
 * On waking, each double publishes itself under the role interfaces it implements, so run code
 * that looks up those roles reaches a recorder the test can read.
 */
#include "run_doubles.h"

#include "game/flow/single_instance.h"
#include "platform/core/reflect/type_builder.h"

namespace game::testing {

RIM_REGISTER(FakeScreen, rim::Component, "Tests.FakeScreen") {}
RIM_REGISTER(FakeStatus, rim::Component, "Tests.FakeStatus") {}

void FakeScreen::awake() {
    Published<ScreenControllerRole>::publishLast(*this, *this);
    Published<RunScreenRole>::publishLast(*this, *this);
}

void FakeStatus::awake() {
    Published<VehicleStatusRole>::publishLast(*this, *this);
}

}  // namespace game::testing
