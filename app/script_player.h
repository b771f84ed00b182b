#pragma once

#include <cstdint>
#include <string>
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
    // How long a tap waits for its target to show before the line is skipped (game seconds).
    static constexpr double kTapPatience = 10.0;

    // A recording replays at the frames it was recorded on: everything between two waits
    // happens in one frame, and press, move and release stand for single pointer events.
    static constexpr double kFramesPerSecond = 60.0;

    explicit ScriptPlayer(std::vector<ScriptCommand> commands)
        : commands_(std::move(commands)),
          framed_(!commands_.empty() && commands_[0].kind == ScriptCommand::Kind::Recording) {}

    void beforeFrame(rim::Runtime& rt, float frameTime);
    bool finished() const {
        if (framed_) return next_ >= commands_.size();
        return next_ >= commands_.size() && !swiping_ && !releaseTap_ && !tapPending_ &&
               waitLeft_ <= 0;
    }
    bool quitRequested() const { return quit_; }
    // Set by "autoplay on|off".
    bool autoplay() const { return autoplay_; }
    // Taps given up on because their target never showed.
    int missedTaps() const { return missedTaps_; }
    // The script is a recording (it starts with a recording line).
    bool recording() const { return framed_; }
    const std::vector<ScriptCommand>& commands() const { return commands_; }

private:
    // True when this frame's input is spoken for.
    bool busy(rim::Runtime& rt, float dt);
    void playRecordedFrame(rim::Runtime& rt);

    std::vector<ScriptCommand> commands_;
    bool framed_ = false;
    size_t next_ = 0;
    int64_t frame_ = 0;   // recordings: frames played so far
    double elapsed_ = 0;  // recordings: the waits passed, added up
    double waitLeft_ = 0;
    bool swiping_ = false;
    double swipeLeft_ = 0, swipeTotal_ = 0;
    float swipeDx_ = 0;
    float swipeStartX_ = 0, swipeY_ = 0;
    bool quit_ = false;
    bool autoplay_ = false;
    bool releaseTap_ = false;
    bool tapPending_ = false;  // waiting for the tap's target to show
    int missedTaps_ = 0;
    double tapWaited_ = 0;
    const ScriptCommand* tap_ = nullptr;
    float tapX_ = 0, tapY_ = 0;
};

// Where a named widget or object shows on screen (pixels, bottom-left origin); false when
// nothing active of that name is visible. A name that no object has may be the text of a
// label: then the button around it (or the label itself) is the target.
bool screenPositionOf(rim::Runtime& rt, const std::string& name, float& x, float& y);

}  // namespace app
