#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "app/recording_format.h"
#include "platform/core/math.h"

namespace rim {
class Runtime;
class PrefsStore;
}  // namespace rim

namespace app {

// Writes every input event the game receives as a script that replays it frame for
// frame: whatever queued it (the window, a script, the built-in driver, the steering
// keys' drag), the lines between two waits are what one frame's input snapshot took in.
// A press on the centre of a named widget is written as a tap on it.
class InputRecorder {
public:
    explicit InputRecorder(const std::string& path);
    bool ok() const { return static_cast<bool>(out_); }

    // The header and the stored values the session starts from; `prefs` may be null.
    void begin(const RecordingHeader& header, const rim::PrefsStore* prefs);
    // Once the first scene is set up, before the first frame of the session.
    void start(rim::Runtime& rt);
    // Right before each frame's step, with the frame's time; then right after it.
    void beforeStep(rim::Runtime& rt, float frameTime);
    void afterStep(rim::Runtime& rt);
    // The session ended with the last frame stepped: the replay stops there too.
    void finish();

private:
    void waitUntilThisFrame();
    void line(const std::string& text);

    std::ofstream out_;
    bool fixedStep_ = true;
    int64_t frame_ = 0;    // frames stepped so far
    double time_ = 0;      // game time when this frame's input is applied
    double lastTime_ = 0;  // the same for the frame stepped last
    float frameTime_ = 0;
    double written_ = 0;      // seconds of wait written so far
    bool frameOpen_ = false;  // a wait up to this frame is written
    size_t leftover_ = 0;     // events the last snapshot left queued
    rim::Vec2 pointer_;       // where the written lines leave the pointer
    bool finished_ = false;
};

}  // namespace app
