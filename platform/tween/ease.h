#pragma once

#include <cstdint>

// Easing curves: f(0) = 0 and f(1) = 1 for every curve except the returning ones (Punch,
// Shake), which end where they began.
namespace rim {

// clang-format off
enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // Our own curves beside the standard families:
    Spring,  // overshoots the end a few times and settles on it
    Punch,   // a quick kick towards the end that rings back to the start
    Shake,   // a few decaying swings either side of the start, ending on it
    // Flashes: the value blinks between start and end kFlashLegs times, ending on the end;
    // the in / out / in-out forms crowd the blinks towards the end, the start or both ends.
    Flash, InFlash, OutFlash, InOutFlash,
};
// clang-format on

inline constexpr Ease kDefaultEase = Ease::OutQuad;
// The usual back overshoot: about 10 percent past the end.
inline constexpr float kDefaultOvershoot = 1.70158f;
// Legs of a flash curve (start to end or back); odd, so that it ends on the end value.
inline constexpr int kFlashLegs = 5;

namespace ease {

// The curve at t (0..1; values outside are not clamped). `overshoot` shapes the back curves;
// `period` the elastic ones (0: their standard period, 0.3, or 0.45 for in-out).
float evaluate(Ease curve, float t, float overshoot = kDefaultOvershoot, float period = 0.0f);

}  // namespace ease
}  // namespace rim
