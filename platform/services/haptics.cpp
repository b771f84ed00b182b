/*
 * Gives callers a haptics object whether or not a backend is installed, and turns haptic enum
 * values into text. Installing stores a service on the runtime, and lookups ask the runtime for
 * it. Without one, they fall back to a single shared object that plays nothing.
 */
#include "platform/services/haptics.h"

#include "platform/core/runtime.h"
#include "platform/services/haptics_recorder.h"

namespace rim {

namespace {

// Stands in when no backend is installed, so callers need no checks.
class SilentHaptics final : public Haptics {
public:
    void play(HapticPattern) override {}
    void feedback(HapticFeedback) override {}
    // The switch is remembered even though nothing plays, so a caller reads back what it set.
    void setFeedbackEnabled(bool on) override { on_ = on; }
    bool feedbackEnabled() const override { return on_; }
    bool hasVibrator() const override { return false; }
    void vibrate() override {}
    void vibrate(int64_t) override {}
    void vibrate(std::span<const int64_t>, int) override {}
    void cancelVibration() override {}

private:
    bool on_ = true;
};

}  // namespace

// There is no default case, so a compiler can warn when a new enumerator has no name. The results
// are string literals, valid for the whole run.
const char* hapticPatternName(HapticPattern p) {
    switch (p) {
        case HapticPattern::None:
            return "None";
        case HapticPattern::Selection:
            return "Selection";
        case HapticPattern::Success:
            return "Success";
        case HapticPattern::Warning:
            return "Warning";
        case HapticPattern::Failure:
            return "Failure";
        case HapticPattern::LightImpact:
            return "LightImpact";
        case HapticPattern::MediumImpact:
            return "MediumImpact";
        case HapticPattern::HeavyImpact:
            return "HeavyImpact";
        case HapticPattern::RigidImpact:
            return "RigidImpact";
        case HapticPattern::SoftImpact:
            return "SoftImpact";
    }
    // Reached only for a value that is not an enumerator, such as one cast from an integer.
    return "?";
}

const char* hapticFeedbackName(HapticFeedback f) {
    switch (f) {
        case HapticFeedback::Default:
            return "Default";
        case HapticFeedback::Failure:
            return "Failure";
        case HapticFeedback::Success:
            return "Success";
        case HapticFeedback::Vibrate:
            return "Vibrate";
        case HapticFeedback::Warning:
            return "Warning";
        case HapticFeedback::Selection:
            return "Selection";
        case HapticFeedback::Light:
            return "Light";
        case HapticFeedback::Medium:
            return "Medium";
        case HapticFeedback::Heavy:
            return "Heavy";
    }
    return "?";
}

Haptics& Haptics::of(Runtime& rt) {
    if (Haptics* h = rt.services().get<Haptics>()) return *h;
    // One instance serves every runtime without a service, so its feedback switch is shared
    // between them.
    static SilentHaptics silent;
    return silent;
}

Haptics& installHaptics(Runtime& rt, std::shared_ptr<Haptics> haptics) {
    if (!haptics) haptics = std::make_shared<HapticsRecorder>();
    // Stored under Haptics, the same type of() asks for.
    rt.services().set<Haptics>(haptics);
    return *haptics;
}

}  // namespace rim
