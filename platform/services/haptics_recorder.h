#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/services/haptics.h"

namespace rim {

// Headless haptics: keeps what it was asked to play, in order, for tests and traces.
class HapticsRecorder : public Haptics {
public:
    enum class Kind { Preset, Feedback, Vibrate, VibratePattern, Cancel };
    struct Entry {
        Kind kind = Kind::Preset;
        HapticPattern pattern = HapticPattern::None;
        HapticFeedback feedback = HapticFeedback::Default;
        int64_t milliseconds = 0;  // Vibrate; -1 for the device's default length
        std::vector<int64_t> timings;
        int repeat = -1;
        bool operator==(const Entry&) const = default;
    };

    void play(HapticPattern pattern) override;
    void feedback(HapticFeedback kind) override;
    void setFeedbackEnabled(bool on) override { feedbackOn_ = on; }
    bool feedbackEnabled() const override { return feedbackOn_; }
    bool hasVibrator() const override { return true; }
    void vibrate() override;
    void vibrate(int64_t milliseconds) override;
    void vibrate(std::span<const int64_t> pattern, int repeat) override;
    void cancelVibration() override;

    const std::vector<Entry>& entries() const { return entries_; }
    // The presets played, in order.
    std::vector<HapticPattern> presets() const;
    size_t count(HapticPattern pattern) const;
    void clear() { entries_.clear(); }
    // "LightImpact, HeavyImpact, feedback:Success", for failure messages and traces.
    std::string describe() const;

private:
    std::vector<Entry> entries_;
    bool feedbackOn_ = true;
};

}  // namespace rim
