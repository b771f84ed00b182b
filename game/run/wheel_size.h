#pragma once

#include <cstdint>

namespace game::wheel {

// The arithmetic of the player car's wheel size, kept apart from the component so that
// the numbers the run turns on can be checked on their own. All single precision.

inline constexpr float kDefaultMaxWheelSize = 4.85f;
inline constexpr float kDefaultMinWheelSize = 0.8f;
// Below min + this margin a smash stops the car instead of shrinking it.
inline constexpr float kSmashStopMargin = 0.45f;
// The body moves this much less than the wheels grow.
inline constexpr float kBodyShiftDivisor = 1.15f;

// Starting size from the smash upgrade level: 0.85 at level 1, 0.05 more per level,
// capped 2.25 below the largest size.
inline float startingScale(int smashUpLevel, float maxWheelSize) {
    float s = static_cast<float>(int64_t{smashUpLevel} - 1) * 0.05f + 0.85f;
    if (s >= maxWheelSize - 2.25f) s = maxWheelSize - 2.25f;
    return s;
}

// Local z of the car body for a starting size.
inline float bodyLocalZ(float scale) {
    return (scale - 0.85f) * 0.9175f - 0.22f;
}

// How much a pick-up of `rate` grows wheels of `current`; 0 when already at the maximum.
inline float growthStep(float current, float rate, float maxWheelSize) {
    if (current >= maxWheelSize) return 0.0f;
    return current + rate < maxWheelSize ? rate : maxWheelSize - current;
}

// True when wheels of `current` are too small for a smash to take size: the car stops.
inline bool smashStops(float current, float minWheelSize) {
    return current <= minWheelSize + kSmashStopMargin;
}

// Size one smashed parked car takes. A power that is not positive (the key was never
// seeded) takes nothing rather than dividing by zero and wrecking the wheel scales.
inline float smashStep(float maxWheelSize, float minWheelSize, int smashPower) {
    if (smashPower <= 0) return 0.0f;
    return (maxWheelSize - minWheelSize) / static_cast<float>(smashPower);
}

// Shift of the car body along its local z for a size change.
inline float bodyShift(float sizeChange) {
    return sizeChange / kBodyShiftDivisor;
}

}  // namespace game::wheel
