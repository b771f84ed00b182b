/*
 * Turns haptic requests into entries in one ordered list, which the query methods then scan. The
 * None preset, and feedback while its switch is off, leave no entry. An entry fills only the
 * fields its kind uses and keeps the defaults elsewhere, so equal requests give equal entries.
 */
#include "platform/services/haptics_recorder.h"

#include <algorithm>

namespace rim {

void HapticsRecorder::play(HapticPattern pattern) {
    if (pattern == HapticPattern::None) return;  // the preset that plays nothing
    Entry e;
    e.kind = Kind::Preset;
    e.pattern = pattern;
    entries_.push_back(std::move(e));
}

// Only this path obeys the feedback switch; presets and vibrations are recorded either way.
void HapticsRecorder::feedback(HapticFeedback kind) {
    if (!feedbackOn_) return;
    Entry e;
    e.kind = Kind::Feedback;
    e.feedback = kind;
    entries_.push_back(std::move(e));
}

void HapticsRecorder::vibrate() {
    vibrate(-1);
}

void HapticsRecorder::vibrate(int64_t milliseconds) {
    Entry e;
    e.kind = Kind::Vibrate;
    e.milliseconds = milliseconds;
    entries_.push_back(std::move(e));
}

void HapticsRecorder::vibrate(std::span<const int64_t> pattern, int repeat) {
    Entry e;
    e.kind = Kind::VibratePattern;
    // Copied, because a span does not own its data and the caller's buffer may be gone when the
    // entry is read.
    e.timings.assign(pattern.begin(), pattern.end());
    e.repeat = repeat;
    entries_.push_back(std::move(e));
}

void HapticsRecorder::cancelVibration() {
    Entry e;
    e.kind = Kind::Cancel;
    entries_.push_back(std::move(e));
}

std::vector<HapticPattern> HapticsRecorder::presets() const {
    std::vector<HapticPattern> out;
    for (const Entry& e : entries_)
        if (e.kind == Kind::Preset) out.push_back(e.pattern);
    return out;
}

size_t HapticsRecorder::count(HapticPattern pattern) const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        // The kind is checked too, since other entries also carry a pattern, left at None;
        // count(None) is therefore 0.
        return e.kind == Kind::Preset && e.pattern == pattern;
    }));
}

std::string HapticsRecorder::describe() const {
    std::string out;
    for (const Entry& e : entries_) {
        // Each kind adds some text, so an empty string means the first entry, which takes no
        // comma.
        if (!out.empty()) out += ", ";
        switch (e.kind) {
            case Kind::Preset:
                out += hapticPatternName(e.pattern);
                break;
            case Kind::Feedback:
                out += std::string("feedback:") + hapticFeedbackName(e.feedback);
                break;
            case Kind::Vibrate:
                out += "vibrate:" + std::to_string(e.milliseconds);
                break;
            case Kind::VibratePattern:
                out += "vibrate-pattern";
                break;
            case Kind::Cancel:
                out += "cancel";
                break;
        }
    }
    return out;
}

}  // namespace rim
