/*
 * Turns haptic requests into lists of on and off times and hands them to the browser. Named
 * patterns go through play(), and feedback() maps most of its kinds onto those patterns; the
 * vibrate() overloads take times from the caller. The vibrator is looked for once, in the
 * constructor, and that answer guards the calls into the browser.
 */
#include "app/web/web_haptics.h"

#include <emscripten.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace app::web {

namespace {

// clang-format off
EM_JS(int, web_has_vibrator, (), {
    return (typeof navigator !== 'undefined' && typeof navigator.vibrate === 'function') ? 1 : 0;
});
// Times in milliseconds, alternating on and off, as navigator.vibrate takes them.
EM_JS(void, web_vibrate, (const int* times, int count), {
    var p = [];
    for (var i = 0; i < count; ++i) p.push(HEAP32[(times >> 2) + i]);
    try { navigator.vibrate(p.length === 1 ? p[0] : p); } catch (e) {}
});
// clang-format on

void buzz(std::initializer_list<int> times) {
    // The list's memory need not outlive the call: web_vibrate copies the numbers into a
    // JavaScript array before it returns.
    web_vibrate(times.begin(), static_cast<int>(times.size()));
}

}  // namespace

WebHaptics::WebHaptics() : hasVibrator_(web_has_vibrator() != 0) {}

void WebHaptics::play(rim::HapticPattern pattern) {
    if (!hasVibrator_) return;
    using P = rim::HapticPattern;
    // The browser's API has no strength setting, so a stronger impact is made longer: 12 ms for
    // light, 20 for medium, 35 for heavy.
    switch (pattern) {
        case P::None:
            return;
        case P::Selection:
            return buzz({8});
        case P::LightImpact:
        case P::SoftImpact:
            return buzz({12});
        case P::MediumImpact:
            return buzz({20});
        case P::HeavyImpact:
        case P::RigidImpact:
            return buzz({35});
        case P::Success:
            // 15 ms on, 60 off, then 25 on.
            return buzz({15, 60, 25});
        case P::Warning:
            return buzz({25, 80, 25});
        case P::Failure:
            return buzz({35, 60, 35, 60, 35});
    }
}

// The feedback switch is checked only here; play() and vibrate() called directly ignore it.
void WebHaptics::feedback(rim::HapticFeedback kind) {
    if (!feedbackOn_ || !hasVibrator_) return;
    using F = rim::HapticFeedback;
    switch (kind) {
        case F::Default:
        case F::Vibrate:
            return buzz({30});
        case F::Failure:
            return play(rim::HapticPattern::Failure);
        case F::Success:
            return play(rim::HapticPattern::Success);
        case F::Warning:
            return play(rim::HapticPattern::Warning);
        case F::Selection:
            return play(rim::HapticPattern::Selection);
        case F::Light:
            return play(rim::HapticPattern::LightImpact);
        case F::Medium:
            return play(rim::HapticPattern::MediumImpact);
        case F::Heavy:
            return play(rim::HapticPattern::HeavyImpact);
    }
}

void WebHaptics::vibrate() {
    vibrate(400);
}

void WebHaptics::vibrate(int64_t milliseconds) {
    if (!hasVibrator_ || milliseconds <= 0) return;
    // Limited to ten seconds while still 64-bit, so that a huge value cannot wrap when narrowed to
    // int: 60000 becomes 10000.
    buzz({static_cast<int>(std::min<int64_t>(milliseconds, 10000))});
}

void WebHaptics::vibrate(std::span<const int64_t> pattern, int repeat) {
    if (!hasVibrator_ || pattern.empty()) return;
    // The engine's pattern starts with an off time, the browser's with an on time; a
    // leading pause becomes a zero-length buzz. The browser cannot loop: played once.
    std::vector<int> times{0};
    for (int64_t t : pattern) times.push_back(static_cast<int>(std::clamp<int64_t>(t, 0, 10000)));
    web_vibrate(times.data(), static_cast<int>(times.size()));
    (void)repeat;
}

void WebHaptics::cancelVibration() {
    // A vibration of length 0 stops the one in progress.
    if (hasVibrator_) buzz({0});
}

}  // namespace app::web
