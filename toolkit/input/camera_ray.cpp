/*
 * Casts a physics ray from a camera through a screen point.
 */
#include "toolkit/input/camera_ray.h"

#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace quorvel {

bool castFromCamera(const rim::Camera* camera, rim::Vec2 screen, float distance, int32_t layerMask,
                    rim::RaycastHit& hit) {
    // Written as a negation so that a NaN distance is turned away too.
    if (!camera || !(distance > 0.0f) || layerMask == 0) return false;
    return rim::Physics::raycast(camera->screenPointToRay(screen), hit, distance, layerMask);
}

}  // namespace quorvel
