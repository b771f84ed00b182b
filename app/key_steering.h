#pragma once

namespace rim {
class Runtime;
class Input;
}  // namespace rim

namespace app {

// On a desktop the arrow keys and A/D steer like a finger: while the level runs, a held
// key is a steady drag through the same pointer input a swipe gives, so the game's own
// steering rules see nothing but a swipe.
class KeySteering {
public:
    // Drag speed in screen pixels per second (1 pixel a frame at 60 frames a second).
    static constexpr float kPixelsPerSecond = 60.0f;

    // Before each frame: `direction` is -1 (left held), +1 (right held) or 0.
    void beforeFrame(rim::Runtime& rt, int direction, float frameTime);
    // -1 while only a left key (left arrow, A) is down, +1 for a right one (right arrow,
    // D), else 0: the keys as the engine's input saw them last frame, from a keyboard or
    // a script's `key` lines.
    static int heldDirection(const rim::Input& input);
    // A drag is held: the real mouse keeps off the pointer meanwhile.
    bool dragging() const { return dragging_; }

private:
    void release(rim::Runtime& rt);

    bool dragging_ = false;
    float x_ = 0, y_ = 0;
};

}  // namespace app
