#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/random.h"

namespace rim {
class Runtime;
class SceneObject;
}  // namespace rim

namespace game {
class PlayerController;
}

namespace app {

// Plays like a decent player through the same input a finger gives: buys the cheaper
// upgrade it can afford, presses play, steers towards wheels and cash and around middle
// blocks, meets walls head on, and continues or retries at the end of a level.
class Autoplay {
public:
    explicit Autoplay(uint32_t seed) : random_(seed) { ahead_.reserve(256); }
    void beforeFrame(rim::Runtime& rt);
    // Soak runs: now and then a burst of finger movement the driver did not choose.
    void setRandomSwipes(bool on) { randomSwipes_ = on; }

    // What lies on the track ahead of the car, as the driver sees it.
    enum class Thing { Wheel, PowerWheel, Cash, Block };
    struct Seen {
        Thing thing;
        float x, z;
    };

private:
    bool tapButton(rim::Runtime& rt, const char* op);
    void idle(rim::Runtime& rt);
    void drive(rim::Runtime& rt, game::PlayerController& car);
    void gatherTrack(rim::Runtime& rt);
    void look(float carZ);
    void see(rim::SceneObject& o, float carZ);
    float chooseLane(const game::PlayerController& car, float x, float vx, float vz) const;

    float randomSwipe();

    rim::Random random_;
    bool randomSwipes_ = false;
    int swipeFrames_ = 0;  // left in the current random swipe
    float swipeStep_ = 0;  // its pixels per frame
    int cooldown_ = 0;     // frames before the next tap
    bool pressed_ = false;
    bool releaseNext_ = false;
    float pointerX_ = 0, pointerY_ = 0;
    float target_ = 0;
    const void* manager_ = nullptr;  // the level being played
    std::vector<Seen> ahead_;
    // The level's pickups, breakers, walls and blocks, gathered once when it loads.
    std::vector<rim::Ref<rim::SceneObject>> track_;
    float shrinkAhead_ = 0;   // wheel size the breakers and walls ahead will take
    bool wallNear_ = false;   // a wall just ahead: hands off
    bool wallAhead_ = false;  // a wall coming up: line up in the middle
};

}  // namespace app
