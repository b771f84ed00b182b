#pragma once

#include <cstdint>

#include "platform/core/random.h"

namespace rim {
class Runtime;
}

namespace app {

// Plays like a decent player through the same input a finger gives: presses play, steers
// towards wheels and away from what it cannot afford, continues or retries at the end of
// a level, and now and then buys an upgrade it can afford.
class Autoplay {
public:
    explicit Autoplay(uint32_t seed) : random_(seed) {}
    void beforeFrame(rim::Runtime& rt);

private:
    rim::Random random_;
    int cooldown_ = 0;  // frames before the next tap
    bool pressed_ = false;
    float pointerX_ = 0, pointerY_ = 0;
    bool releaseNext_ = false;
};

}  // namespace app
