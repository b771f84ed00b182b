#pragma once

#include <cstdint>

namespace rim {

class Runtime;

// What the operating system says about the application: whether its window has the
// focus and whether it is hidden (minimised, sent to the background, a browser tab out of
// sight). The desktop app reports its window's focus and minimising; a browser build
// reports the page's visibility changes through setHidden. Components read the state in
// their ticks. `interruptions` counts the moments the player was taken away (focus lost or
// hidden), so a reader that polls once a frame misses none, even a loss and a return
// within one frame.
class AppState {
public:
    bool focused() const { return focused_; }
    bool hidden() const { return hidden_; }
    uint64_t interruptions() const { return interruptions_; }

    void setFocused(bool focused);
    void setHidden(bool hidden);

    // The installed state, or null (a runtime without an app reports nothing).
    static AppState* of(const Runtime& rt);

private:
    bool focused_ = true;
    bool hidden_ = false;
    uint64_t interruptions_ = 0;
};

AppState& installAppState(Runtime& rt);

}  // namespace rim
