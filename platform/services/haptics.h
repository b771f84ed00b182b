#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace rim {

class Runtime;

// The device's preset feedback patterns. None is the preset that plays nothing.
enum class HapticPattern {
    None,
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

// The simple feedback calls, a coarser path beside the presets.
enum class HapticFeedback {
    Default,
    Failure,
    Success,
    Vibrate,
    Warning,
    Selection,
    Light,
    Medium,
    Heavy
};

const char* hapticPatternName(HapticPattern p);
const char* hapticFeedbackName(HapticFeedback f);

// Haptic output of the device. The app installs a real backend; headless runs and tests
// use HapticsRecorder. A platform without a vibrator may do nothing at all.
class Haptics {
public:
    virtual ~Haptics() = default;

    virtual void play(HapticPattern pattern) = 0;
    // The simple feedback path plays only while its output is switched on.
    virtual void feedback(HapticFeedback kind) = 0;
    virtual void setFeedbackEnabled(bool on) = 0;
    virtual bool feedbackEnabled() const = 0;

    // The device vibrator (Android): durations in milliseconds; a pattern alternates
    // off and on times, `repeat` is the index to loop from or -1 for once.
    virtual bool hasVibrator() const = 0;
    virtual void vibrate() = 0;
    virtual void vibrate(int64_t milliseconds) = 0;
    virtual void vibrate(std::span<const int64_t> pattern, int repeat) = 0;
    virtual void cancelVibration() = 0;

    // The installed service, or a silent one when none is installed.
    static Haptics& of(Runtime& rt);
};

// Installs `haptics` as the runtime's haptics service (a recorder when null) and returns it.
Haptics& installHaptics(Runtime& rt, std::shared_ptr<Haptics> haptics = nullptr);

}  // namespace rim
