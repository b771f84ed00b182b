#pragma once

namespace game::vehicle_status {

// The status word for a wheel size, or null where the table leaves the word as it was:
// below 1, in the gap from above 4.5 up to 4.55, and above 6 (all on the size + 0.15).
// "WASTED" tests the raw size and only while the run-out has not begun.
inline const char* statusWord(float wheelScale, bool beginSmash) {
    float a = wheelScale + 0.15f;
    if (wheelScale < 0.6f && !beginSmash) return "WASTED";
    if (a >= 1.0f && a <= 2.0f) return "SMALL";
    if (a > 2.0f && a <= 3.0f) return "NORMAL";
    if (a > 3.0f && a <= 4.5f) return "STRONG";
    if (a > 4.55f && a <= 6.0f) return "MASSIVE";
    return nullptr;
}

// Fill of the bar: 0 at minScale, 1 at maxScale (the image keeps it within 0..1).
inline float fillAmount(float wheelScale, float minScale, float maxScale) {
    return (wheelScale + 0.15f - minScale) / (maxScale - minScale);
}

}  // namespace game::vehicle_status
