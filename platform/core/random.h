#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace rim {

// Seedable generator (xoshiro128**) with the ranges designers expect: an int range
// excludes its maximum, a float range includes it. Same seed, same numbers, anywhere.
class Random {
public:
    explicit Random(uint32_t seed = 0x5eed);
    void seed(uint32_t seed);

    uint32_t next();
    float value();                                  // [0, 1]
    int range(int minInclusive, int maxExclusive);  // min when max <= min
    float range(float minInclusive, float maxInclusive);
    Vec2 insideUnitCircle();
    Vec3 insideUnitSphere();
    Vec3 onUnitSphere();
    Quat rotation();

private:
    uint32_t s_[4];
};

}  // namespace rim
