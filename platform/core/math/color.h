/*
 * Holds the linear colour type and the gradient that produces it. A gradient keeps colour and
 * alpha in separate key lists, and evaluate samples both at one time to return a single Color. The
 * arithmetic operators work on all four channels and do not clamp, so sums and scaled colours can
 * leave 0..1.
 */
#pragma once

#include <vector>

#include "platform/core/math/mathf.h"

namespace rim {

// Linear RGBA colour, components nominally in 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Alpha is scaled too; use withAlpha on the result to keep the old value.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    static Color lerp(Color x, Color y, float t) { return x + (y - x) * mathf::clamp01(t); }
    // A t outside 0..1 extrapolates: black to white at 1.5 gives 1.5 in r, g and b.
    static constexpr Color lerpUnclamped(Color x, Color y, float t) { return x + (y - x) * t; }
    // From 0..255 channels.
    static constexpr Color rgb8(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
};

// Colour keys and alpha keys along 0..1, evaluated with linear blending (or the key
// at or after t in fixed mode), as designers set them in gradient editors.
struct Gradient {
    struct ColorKey {
        float time = 0;
        float r = 1, g = 1, b = 1;
        bool operator==(const ColorKey&) const = default;
    };
    struct AlphaKey {
        float time = 0;
        float alpha = 1;
        bool operator==(const AlphaKey&) const = default;
    };
    // With keys at 0, 0.5 and 1, Fixed returns the 0.5 key for t = 0.2.
    enum class Mode { Blend = 0, Fixed = 1 };

    // Keys must ascend in time, because evaluate stops at the first key at or after t and nothing
    // here sorts them.
    std::vector<ColorKey> colorKeys{{0, 1, 1, 1}, {1, 1, 1, 1}};
    std::vector<AlphaKey> alphaKeys{{0, 1}, {1, 1}};
    Mode mode = Mode::Blend;

    Color evaluate(float t) const;
    bool operator==(const Gradient&) const = default;
};

}  // namespace rim
