#pragma once

#include <SDL.h>

#include "platform/services/haptics_recorder.h"

namespace app {

// Plays the haptic presets as gamepad rumble where a pad is present; everything is also
// recorded, so the trace and tests see what was asked.
class SdlHaptics : public rim::HapticsRecorder {
public:
    SdlHaptics();
    ~SdlHaptics() override;
    void play(rim::HapticPattern pattern) override;
    void feedback(rim::HapticFeedback kind) override;
    void vibrate() override;
    void vibrate(int64_t milliseconds) override;
    // The window's vibrator is a gamepad's rumble: none without a pad.
    bool hasVibrator() const override { return pad_ != nullptr; }
    // Opens or drops pads as they come and go.
    void onDeviceEvent(const SDL_Event& e);

private:
    void rumble(Uint16 low, Uint16 high, Uint32 ms);
    SDL_GameController* pad_ = nullptr;
};

}  // namespace app
