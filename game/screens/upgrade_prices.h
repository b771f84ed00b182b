#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace game::upgrade {

// The arithmetic of the two upgrades, apart from the component so that the price tables
// can be checked on their own. Prices are 32-bit integers; the maximum wall is a single-
// precision float accumulated step by step, and its drift decides where the rounding up of
// the wall price adds one (the second step costs 158, not 157).

inline constexpr int32_t kSeedSmashPower = 8;
inline constexpr float kSeedMaximumWall = 5.0f;
inline constexpr int32_t kSeedSmashUpLevel = 1;
inline constexpr int32_t kSmashPowerStep = 4;
inline constexpr float kMaximumWallStep = 0.8f;

// 32-bit wrap-around rather than undefined behaviour for absurd designer values.
inline int32_t wrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// smashPower x 15 - 20: 100, 160, 220, ... for 8, 12, 16, ...
inline int32_t smashCost(int32_t smashPower) {
    return static_cast<int32_t>(static_cast<uint32_t>(smashPower) * 15u - 20u);
}

// A float rounded toward zero into an int, saturating instead of overflowing.
inline int32_t toInt32(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// ceil((maximumWall - 5) x 40) + 125, the product in single precision.
inline int32_t wallCost(float maximumWall) {
    float steps = (maximumWall - 5.0f) * 40.0f;
    int32_t up = toInt32(std::ceil(steps));
    if (up > std::numeric_limits<int32_t>::max() - 125) return std::numeric_limits<int32_t>::max();
    return up + 125;
}

}  // namespace game::upgrade
