#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace rim {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

// A light source. Directional lights shine along the object's forward axis; point and spot
// lights reach `range` world units.
class Light : public Component {
    RIM_OBJECT(Light)
public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
    LightShadows shadows = LightShadows::None;
    int cullingMask = -1;
};

}  // namespace rim
