#pragma once

#include "platform/core/module.h"

namespace app {

// Tells the player, on screen, while progress is not being saved (the preferences file
// could not be used, or another program holds it locked), and retries the saves held back
// by such a lock every half second of game time, after the frame's work, so a locked file
// never costs a frame more than one quick try.
class PrefsNotice : public rim::RuntimeModule {
public:
    static constexpr double kRetryEvery = 0.5;
    static constexpr const char* kPrefix = "Progress is not being saved: ";

    void onFrameEnd(rim::Runtime& rt) override;

private:
    double nextRetry_ = 0;
};

}  // namespace app
