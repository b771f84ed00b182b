#pragma once

#include <cstdint>

namespace rim {

// How a tween with several passes repeats.
enum class LoopType : uint8_t {
    Restart,      // each pass starts again from the start value
    Yoyo,         // each pass runs back the way the previous one came (ping-pong)
    Incremental,  // each pass continues from where the previous one ended, adding the change again
};

// How a rotation tween reads its Euler angles.
enum class RotateMode : uint8_t {
    Fast,           // the shortest way to the target orientation
    FastBeyond360,  // the angles are turned in full, so 720 is two turns
    WorldAxisAdd,   // the angles are added about the world axes
    LocalAxisAdd,   // the angles are added about the object's own axes
};

// Which space a path's points are in.
enum class PathSpace : uint8_t { Local, World };

// Loop count meaning "repeat without end".
inline constexpr int kEndless = -1;

}  // namespace rim
