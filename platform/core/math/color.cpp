/*
 * Evaluates a gradient by sampling its colour keys and alpha keys separately, so the two lists may
 * differ in length and times.
 */
#include "platform/core/math/color.h"

namespace rim {
namespace {

// Index of the first key whose time is >= t, or keys.size().
template <class Key>
size_t upperKey(const std::vector<Key>& keys, float t) {
    // The scan stops at the first match, so keys must be in ascending time order.
    size_t i = 0;
    while (i < keys.size() && keys[i].time < t) ++i;
    return i;
}

template <class Key, class Value, class Get>
Value sample(const std::vector<Key>& keys, float t, Gradient::Mode mode, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    size_t i = upperKey(keys, t);
    if (i == 0) return get(keys.front());
    if (i == keys.size()) return get(keys.back());
    // Fixed mode takes the key at or after t: with keys at 0 and 0.5, t = 0.2 gives the second.
    if (mode == Gradient::Mode::Fixed) return get(keys[i]);
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    float span = b.time - a.time;
    // Keys at 0.2 and 0.6 with t = 0.3 give f = 0.25.
    float f = span > 0.0f ? (t - a.time) / span : 1.0f;
    return get(a) + (get(b) - get(a)) * f;
}

}  // namespace

Color Gradient::evaluate(float t) const {
    t = mathf::clamp01(t);
    Color rgb = sample(colorKeys, t, mode, Color::white(), [](const ColorKey& k) {
        return Color{k.r, k.g, k.b, 0.0f};
    });
    float alpha = sample(alphaKeys, t, mode, 1.0f, [](const AlphaKey& k) { return k.alpha; });
    return {rgb.r, rgb.g, rgb.b, alpha};
}

}  // namespace rim
