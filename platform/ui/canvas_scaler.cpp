/*
 * Turns a screen size into the canvas scale factor and registers the scaler's fields and enum
 * names for reflection. scaleFor starts from the fixed scaleFactor, replaces it with a
 * screen-to-reference ratio when the mode asks for one and all sizes are positive, and checks the
 * result before returning it.
 */
#include "platform/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "platform/core/reflect/type_builder.h"

namespace rim {

RIM_ENUM_NAMES(
    ScaleMode, "ScaleMode",
    ({{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}, {"ConstantPhysicalSize", 2}}));
RIM_ENUM_NAMES(ScreenMatchMode, "ScreenMatchMode",
               ({{"MatchWidthOrHeight", 0}, {"Expand", 1}, {"Shrink", 2}, {"ExpandEitherWay", 3}}));

RIM_REGISTER(CanvasScaler, Component, "CanvasScaler") {
    t.field("uiScaleMode", &CanvasScaler::uiScaleMode);
    t.field("scaleFactor", &CanvasScaler::scaleFactor);
    t.field("referenceResolution", &CanvasScaler::referenceResolution);
    t.field("screenMatchMode", &CanvasScaler::screenMatchMode);
    t.field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    t.field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

float CanvasScaler::scaleFor(Vec2 screen) const {
    float f = scaleFactor;
    // The four size checks keep zero out of the divisions and log2 below; a screen of zero width
    // keeps scaleFactor.
    if (uiScaleMode == ScaleMode::ScaleWithScreenSize && referenceResolution.x > 0 &&
        referenceResolution.y > 0 && screen.x > 0 && screen.y > 0) {
        float sx = screen.x / referenceResolution.x;
        float sy = screen.y / referenceResolution.y;
        switch (screenMatchMode) {
            case ScreenMatchMode::MatchWidthOrHeight: {
                float m = mathf::clamp01(matchWidthOrHeight);
                // Blending exponents makes opposite ratios cancel: sx 2 and sy 0.5 at m 0.5 give
                // log2 values 1 and -1, so f is 1, where a plain average would give 1.25.
                f = std::exp2(mathf::lerpUnclamped(std::log2(sx), std::log2(sy), m));
                break;
            }
            case ScreenMatchMode::Expand:
                f = std::min(sx, sy);
                break;
            case ScreenMatchMode::Shrink:
                f = std::max(sx, sy);
                break;
            case ScreenMatchMode::ExpandEitherWay: {
                float refShort = std::min(referenceResolution.x, referenceResolution.y);
                float refLong = std::max(referenceResolution.x, referenceResolution.y);
                // Short side is compared with short, long with long: a 1080x1920 reference on a
                // 1920x1080 screen gives 1, where Expand gives 0.5625.
                f = std::min(std::min(screen.x, screen.y) / refShort,
                             std::max(screen.x, screen.y) / refLong);
                break;
            }
        }
    }
    // A zero, negative or NaN scaleFactor ends here too, as 1.
    return std::isfinite(f) && f > 0.0f ? f : 1.0f;
}

}  // namespace rim
