#pragma once

namespace game::layers {

// Layers the player run's scenes must use.
inline constexpr int kPlayerCar = 8;
inline constexpr int kSpeedBreaker = 10;
inline constexpr int kCollectible = 11;
inline constexpr int kParkedCar = 12;
inline constexpr int kBrick = 13;
inline constexpr int kFinishTrigger = 14;
inline constexpr int kBrickWall = 15;
inline constexpr int kMiddleBlock = 16;
inline constexpr int kFlungTyre = 17;
inline constexpr int kMaximumWallMarker = 19;

}  // namespace game::layers
