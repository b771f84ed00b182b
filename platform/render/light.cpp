/*
 * Registers the light's fields and the names of its two enums for reflection; the number beside
 * each name must equal the enumerator's value in the header.
 */
#include "platform/render/light.h"

#include "platform/core/reflect/type_builder.h"

namespace rim {

RIM_ENUM_NAMES(LightType, "LightType", ({{"Spot", 0}, {"Directional", 1}, {"Point", 2}}));
RIM_ENUM_NAMES(LightShadows, "LightShadows", ({{"None", 0}, {"Hard", 1}, {"Soft", 2}}));

RIM_REGISTER(Light, Component, "Light") {
    t.field("type", &Light::type);
    t.field("color", &Light::color);
    t.field("intensity", &Light::intensity);
    t.field("range", &Light::range);
    t.field("spotAngle", &Light::spotAngle);
    t.field("shadows", &Light::shadows);
    t.field("cullingMask", &Light::cullingMask);
}

}  // namespace rim
