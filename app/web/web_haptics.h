#pragma once

#include "platform/services/haptics.h"

namespace app::web {

// Haptics through the browser's vibration API (navigator.vibrate), where it has one:
// Android browsers do, desktop and iOS browsers do not, and then every call does nothing.
class WebHaptics : public rim::Haptics {
public:
    WebHaptics();
    void play(rim::HapticPattern pattern) override;
    void feedback(rim::HapticFeedback kind) override;
    void setFeedbackEnabled(bool on) override { feedbackOn_ = on; }
    bool feedbackEnabled() const override { return feedbackOn_; }

    bool hasVibrator() const override { return hasVibrator_; }
    void vibrate() override;
    void vibrate(int64_t milliseconds) override;
    void vibrate(std::span<const int64_t> pattern, int repeat) override;
    void cancelVibration() override;

private:
    bool hasVibrator_ = false;
    bool feedbackOn_ = true;
};

}  // namespace app::web
