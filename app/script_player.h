#pragma once

#include <vector>

#include "app/input_script.h"

namespace rim {
class Runtime;
}

namespace app {

// Plays a parsed input script through the same input path a finger uses. Called once
// before each frame.
class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}

    void beforeFrame(rim::Runtime& rt, float frameTime);
    bool finished() const { return next_ >= commands_.size() && !swiping_ && waitLeft_ <= 0; }
    bool quitRequested() const { return quit_; }
    // Set by "autoplay on|off".
    bool autoplay() const { return autoplay_; }

private:
    std::vector<ScriptCommand> commands_;
    size_t next_ = 0;
    double waitLeft_ = 0;
    bool swiping_ = false;
    double swipeLeft_ = 0, swipeTotal_ = 0;
    float swipeDx_ = 0;
    float swipeStartX_ = 0, swipeY_ = 0;
    bool quit_ = false;
    bool autoplay_ = false;
    bool releaseTap_ = false;
    float tapX_ = 0, tapY_ = 0;
};

// Where a named widget or object shows on screen (pixels, bottom-left origin); false when
// no active object of that name is visible.
bool screenPositionOf(rim::Runtime& rt, const std::string& name, float& x, float& y);

}  // namespace app
