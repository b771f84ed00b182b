/*
 * Registers Probe's Hit so that action lists can call it by name.
 */
#include "tests/toolkit_hud/hud_test_support.h"

#include "platform/core/reflect/type_builder.h"

namespace quorvel::hudtest {

RIM_REGISTER(Probe, rim::Component, "Tests.Hud.Probe") {
    t.op("Hit", &Probe::Hit);
}

}  // namespace quorvel::hudtest
