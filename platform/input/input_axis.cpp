/*
 * Steps a key-driven axis: at the default settings, value 0.6 with direction -1 and dt 0.1 becomes
 * -0.3.
 */
#include "platform/input/input_axis.h"

#include "platform/core/math/mathf.h"

namespace rim {

void KeyAxis::advance(float direction, float dt) {
    if (direction != 0.0f) {
        if (snap && value * direction < 0.0f) value = 0.0f;
        value = mathf::moveTowards(value, direction, sensitivity * dt);
    } else {
        value = mathf::moveTowards(value, 0.0f, gravity * dt);
    }
}

}  // namespace rim
