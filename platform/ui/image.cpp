/*
 * Stores how a sprite is drawn and keeps the fill fraction usable, whether it comes from a setter
 * or from the registered field.
 */
#include "platform/ui/image.h"

#include <cmath>

#include "platform/core/reflect/type_builder.h"

namespace rim {

namespace {
float clampFill(float v) {
    // NaN is tested first because it compares false with both limits, so a range check alone need
    // not catch it. As examples, 1.7 becomes 1 and -0.2 becomes 0.
    return std::isnan(v) ? 0.0f : mathf::clamp01(v);
}
}  // namespace

struct Image::Fields {
    static void describe(TypeBuilder<Image>& t) {
        t.field("sprite", &Image::sprite_);
        t.field("type", &Image::type_);
        t.field("fillMethod", &Image::fillMethod_);
        t.field("fillOrigin", &Image::fillOrigin_);
        t.field("fillClockwise", &Image::fillClockwise_);
        // Registered as the raw member, which bypasses setFillAmount; this is why the getter
        // clamps as well.
        t.field("fillAmount", &Image::fillAmount_);
        t.field("preserveAspect", &Image::preserveAspect_);
    }
};

RIM_ENUM_NAMES(ImageType, "ImageType",
               ({{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3}}));
RIM_ENUM_NAMES(
    FillMethod, "FillMethod",
    ({{"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3}, {"Radial360", 4}}));

RIM_REGISTER(Image, Graphic, "Image") {
    Image::Fields::describe(t);
}

// A file may hold any number; the reading side keeps it in range.
float Image::fillAmount() const {
    return clampFill(fillAmount_);
}
void Image::setFillAmount(float amount) {
    fillAmount_ = clampFill(amount);
}

}  // namespace rim
