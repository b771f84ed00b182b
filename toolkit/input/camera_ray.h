#pragma once

#include <cstdint>

#include "platform/core/math.h"
#include "platform/physics/physics_types.h"

namespace rim {
class Camera;
}

namespace quorvel {

// The nearest collider of the mask's layers on the ray from the camera through a screen
// point, at most `distance` long. Without a camera, a length or a layer there is no hit.
bool castFromCamera(const rim::Camera* camera, rim::Vec2 screen, float distance, int32_t layerMask,
                    rim::RaycastHit& hit);

}  // namespace quorvel
