#pragma once

namespace rim {

// A named axis driven by a pair of keys: the value moves towards the pressed direction
// at `sensitivity` units per second, falls back to 0 at `gravity` units per second when
// released, and jumps to 0 first when the opposite direction is pressed (snap).
struct KeyAxis {
    float sensitivity = 3.0f;
    float gravity = 3.0f;
    bool snap = true;
    float value = 0.0f;

    // `direction` is -1, 0 or +1: what the keys press this frame.
    void advance(float direction, float dt);
};

}  // namespace rim
