/*
 * Computes easing curves as pure functions of progress, with no state. evaluate() picks the
 * formula by curve; the polynomial, sine, circular and back families are worked out in place,
 * while bounce, elastic and flash go through the helpers above it. In-out forms join two half-size
 * pieces that meet at 0.5 when t is 0.5, so a change to one half must keep that meeting point. The
 * results may leave 0..1 for the back, elastic, spring, punch and shake curves.
 */
#include "platform/tween/ease.h"

#include <cmath>

namespace rim::ease {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Penner's elastic with amplitude 1: the phase offset is then a quarter period.
float inElastic(float t, float p) {
    // The decaying power does not reach zero: at t = 0 with period 0.3 the formula would leave
    // about -0.0005, so the ends are returned outright. This also holds the curve at 0 and 1 for t
    // outside the range.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // A quarter-period shift puts the sine at -1 when the shifted t is 0, so the negated product
    // lands on 1 at the end.
    float s = p / 4.0f;
    t -= 1.0f;
    return -(std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
}

float outElastic(float t, float p) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    float s = p / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}

float inOutElastic(float t, float p) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    float s = p / 4.0f;
    // Remapped to -1..1. Both branches give 0.5 at 0, where the sine is -1 and the power is 1.
    t = t * 2.0f - 1.0f;
    if (t < 0.0f) return -0.5f * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p);
    return 0.5f * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}

// A triangle wave of kFlashLegs legs over 0..1: 0, 1, 0, 1, ... ending on 1.
float flash(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    float legs = t * static_cast<float>(kFlashLegs);
    float leg = std::floor(legs);
    float within = legs - leg;
    // Odd legs run back down. With five legs, t = 0.25 gives legs = 1.25, so leg 1 is falling and
    // the result is 0.75. An even leg count would drop to 0 just before t = 1 and then jump to 1.
    return (static_cast<int>(leg) & 1) ? 1.0f - within : within;
}

}  // namespace

// Since t is not clamped here, InQuad at 1.2 gives 1.44, whereas the elastic and flash helpers
// hold their end values.
float evaluate(Ease curve, float t, float overshoot, float period) {
    const float s = overshoot;
    switch (curve) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2.0f);
        case Ease::InOutQuad:
            if (t < 0.5f) return 2.0f * t * t;
            return -2.0f * t * t + 4.0f * t - 1.0f;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            // u runs from -1 to 0 over the second half, so the cube rises from 0.5 to 1.
            float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u + 1.0f;
        }
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            float u = t - 1.0f;
            return 1.0f - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8.0f * t * t * t * t;
            float u = t - 1.0f;
            return 1.0f - 8.0f * u * u * u * u;
        }
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            float u = t - 1.0f;
            return u * u * u * u * u + 1.0f;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16.0f * t * t * t * t * t;
            float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u * u * u + 1.0f;
        }
        case Ease::InExpo:
            // 2^-10 is about 0.001, not 0, so the start is pinned to keep the curve from beginning
            // with a small step.
            return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 20.0f * t - 10.0f);
            return 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        case Ease::InCirc:
            // fmax keeps the root's argument from going negative when t passes 1, which would
            // yield NaN.
            return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t));
        case Ease::OutCirc: {
            float u = t - 1.0f;
            return std::sqrt(std::fmax(0.0f, 1.0f - u * u));
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(std::fmax(0.0f, 1.0f - 4.0f * t * t)));
            float u = 2.0f * t - 2.0f;
            return 0.5f * (std::sqrt(std::fmax(0.0f, 1.0f - u * u)) + 1.0f);
        }
        case Ease::InElastic:
            // A zero or negative period selects the default and also keeps the helper from
            // dividing by zero.
            return inElastic(t, period > 0.0f ? period : 0.3f);
        case Ease::OutElastic:
            return outElastic(t, period > 0.0f ? period : 0.3f);
        case Ease::InOutElastic:
            return inOutElastic(t, period > 0.0f ? period : 0.45f);
        case Ease::InBack:
            // Negative while t < s / (s + 1), about 0.63 at the default overshoot: this is the
            // pull back before the start.
            return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            // The enlarged overshoot is used in both halves; at u = 1 its terms cancel and each
            // half gives 0.5, whatever s is.
            float s2 = s * 1.525f;
            float u = 2.0f * t;
            if (u < 1.0f) return 0.5f * (u * u * ((s2 + 1.0f) * u - s2));
            u -= 2.0f;
            return 0.5f * (u * u * ((s2 + 1.0f) * u + s2) + 2.0f);
        }
        case Ease::InBounce:
            // OutBounce turned about the centre: t = 0.5 gives 1 - 0.7656, about 0.234.
            return 1.0f - outBounce(1.0f - t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return 0.5f * (1.0f - outBounce(1.0f - 2.0f * t));
            return 0.5f * (1.0f + outBounce(2.0f * t - 1.0f));
        case Ease::Spring: {
            float u = 1.0f - t;
            return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) *
                        std::pow(std::fmax(u, 0.0f), 2.2f) +
                    t) *
                   (1.0f + 1.2f * u);
        }
        case Ease::Punch: {
            float u = 1.0f - t;
            // Both u factors damp the swing and bring it to 0 at t = 1, though the sine itself is
            // not 0 there.
            return std::sin(t * kPi * 4.5f) * u * u;
        }
        case Ease::Shake:
            return std::sin(t * kPi * 6.0f) * (1.0f - t);
        case Ease::Flash:
            return flash(t);
        case Ease::InFlash:
            // The quadratic remap bends time, not the value: t = 0.5 becomes 0.25, which is 1.25
            // legs and gives 0.75.
            return flash(t * t);
        case Ease::OutFlash:
            return flash(-t * (t - 2.0f));
        case Ease::InOutFlash:
            return flash(t < 0.5f ? 2.0f * t * t : -2.0f * t * t + 4.0f * t - 1.0f);
    }
    // Reached only for a value outside the enumerators, which then acts as linear.
    return t;
}

}  // namespace rim::ease
