/*
 * Registers the probe with Hit callable by name, and records each call.
 */
#include "tests/toolkit_core/toolkit_probe.h"

#include "platform/core/reflect/type_builder.h"

namespace quorvel::testing {

RIM_REGISTER(Probe, rim::Component, "Tests.Toolkit.Probe") {
    t.op("Hit", &Probe::Hit);
}

// The time is stored first, so onHit already finds this call counted.
void Probe::Hit() {
    times.push_back(runtime().time().timeAsDouble());
    if (order) order->push_back(label);
    if (onHit) onHit();
}

}  // namespace quorvel::testing
