#pragma once

#include <algorithm>

namespace game {

// Tells when a car on the track will never reach the finish, so that the level can end:
// - at rest: its speed has stayed below kMinSpeed (0.5 units per second) for kRestWindow
//   seconds (4 s): wedged on bricks, pinned on a wreck, stopped on its roof;
// - lost: it has not got any further down the track for kLostWindow seconds (20 s) while
//   still moving: rocking back and forth, or driving the wrong way;
// - fallen: it is more than kFallDepth units below where it started, off the road.
// A car knocked back by a middle block keeps moving and is back on its way well within the
// lost window, so it trips none of them.
class StallWatch {
public:
    static constexpr float kMinSpeed = 0.5f;     // units per second
    static constexpr float kRestWindow = 4.0f;   // seconds
    static constexpr float kLostWindow = 20.0f;  // seconds
    static constexpr float kFallDepth = 10.0f;   // units

    enum class Verdict { Driving, AtRest, Lost, Fallen };

    // One tick of play of `dt` seconds, the car at height `y` and track position `z`,
    // moving at `speed`. Not Driving once the car is done for; starts afresh after reset.
    Verdict tick(float y, float z, float speed, float dt) {
        if (!started_) {
            startY_ = y;
            furthest_ = z;
            started_ = true;
        }
        if (y < startY_ - kFallDepth) return Verdict::Fallen;
        slowFor_ = speed < kMinSpeed ? slowFor_ + dt : 0.0f;
        if (z > furthest_) {
            furthest_ = z;
            lostFor_ = 0;
        } else {
            lostFor_ += dt;
        }
        if (slowFor_ >= kRestWindow) return Verdict::AtRest;
        if (lostFor_ >= kLostWindow) return Verdict::Lost;
        return Verdict::Driving;
    }
    void reset() { *this = StallWatch(); }

private:
    bool started_ = false;
    float startY_ = 0;
    float furthest_ = 0;
    float slowFor_ = 0;
    float lostFor_ = 0;
};

}  // namespace game
