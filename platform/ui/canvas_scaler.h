#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace rim {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2, ExpandEitherWay = 3 };

// Sets the scale factor of the canvas on its object. With ScaleWithScreenSize a layout made
// for `referenceResolution` scales with the screen, matching the width (0), the height (1)
// or a blend in between (on a log scale, so halving one side and doubling the other cancel).
// Expand fits the whole reference on the screen; ExpandEitherWay does the same with the
// reference turned to the screen's orientation, so a portrait layout scales by the
// shorter side on landscape screens too (and by the longer one where the screen is too
// square to hold it).
class CanvasScaler : public Component {
    RIM_OBJECT(CanvasScaler)
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vec2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    float referencePixelsPerUnit = 100.0f;

    // The factor for a screen of `screen` pixels.
    float scaleFor(Vec2 screen) const;
};

}  // namespace rim
