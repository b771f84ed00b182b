#pragma once

#include "platform/core/math.h"

namespace game {

// Tells when a car on the track will never reach the finish, so that the level can end:
// - at rest: for kRestWindow seconds (4 s) it has stayed within kMinSpeed × kRestWindow
//   (2 units) of one spot, that is below 0.5 units per second on average: wedged on
//   bricks, pinned on a wreck, stopped on its roof, however much it shakes there;
// - lost: it has not got any further down the track for kLostWindow seconds (20 s) while
//   still moving: knocked back by a middle block again and again, or driving the wrong way;
// - fallen: it is more than kFallDepth units below where it started, off the road.
// A car knocked back once by a middle block keeps moving and is on its way again well
// within the lost window, so it trips none of them.
class StallWatch {
public:
    static constexpr float kMinSpeed = 0.5f;     // units per second
    static constexpr float kRestWindow = 4.0f;   // seconds
    static constexpr float kLostWindow = 20.0f;  // seconds
    static constexpr float kFallDepth = 10.0f;   // units

    enum class Verdict { Driving, AtRest, Lost, Fallen };

    // One tick of play of `dt` seconds with the car at `p` (z down the track). Not Driving
    // once the car is done for; starts afresh after reset.
    Verdict tick(rim::Vec3 p, float dt) {
        if (!started_) {
            startY_ = p.y;
            spot_ = p;
            furthest_ = p.z;
            started_ = true;
        }
        if (p.y < startY_ - kFallDepth) return Verdict::Fallen;
        if (rim::Vec3::distance(p, spot_) > kMinSpeed * kRestWindow) {
            spot_ = p;
            restFor_ = 0;
        } else {
            restFor_ += dt;
        }
        if (p.z > furthest_) {
            furthest_ = p.z;
            lostFor_ = 0;
        } else {
            lostFor_ += dt;
        }
        if (restFor_ >= kRestWindow) return Verdict::AtRest;
        if (lostFor_ >= kLostWindow) return Verdict::Lost;
        return Verdict::Driving;
    }
    void reset() { *this = StallWatch(); }

private:
    bool started_ = false;
    float startY_ = 0;
    rim::Vec3 spot_;  // where the car was when it last moved on by 2 units
    float furthest_ = 0;
    float restFor_ = 0;
    float lostFor_ = 0;
};

}  // namespace game
