#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/physics2d/physics2d_types.h"

namespace rim {

class Physics2DWorld;

// The 2D simulation of the runtime being stepped (Runtime::current()). Every query reads as
// "nothing there" when no 2D simulation is installed.
namespace Physics2D {

Physics2DWorld* world();

Collider2D* overlapPoint(Vec2 point, int32_t layerMask = kAllLayers2D);
std::vector<Collider2D*> overlapPointAll(Vec2 point, int32_t layerMask = kAllLayers2D);
RaycastHit2D raycast(Vec2 origin, Vec2 direction,
                     float distance = std::numeric_limits<float>::infinity(),
                     int32_t layerMask = kAllLayers2D);

void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool getIgnoreLayerCollision(int layerA, int layerB);
Vec2 gravity();
void setGravity(Vec2 g);

}  // namespace Physics2D
}  // namespace rim
