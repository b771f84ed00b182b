/*
 * Forwards free-function calls to the Physics2DWorld service of the current runtime, looked up
 * anew on each call. With no runtime or no such service, queries return empty results and setters
 * do nothing.
 */
#include "platform/physics2d/physics2d.h"

#include "platform/core/runtime.h"
#include "platform/physics2d/physics2d_world.h"

namespace rim::Physics2D {

Physics2DWorld* world() {
    Runtime* rt = Runtime::current();
    return rt ? rt->service<Physics2DWorld>() : nullptr;
}

Collider2D* overlapPoint(Vec2 point, int32_t layerMask) {
    Physics2DWorld* w = world();
    return w ? w->overlapPoint(point, layerMask) : nullptr;
}

// The world clears and fills `out` in registration order; without a world it stays empty.
std::vector<Collider2D*> overlapPointAll(Vec2 point, int32_t layerMask) {
    std::vector<Collider2D*> out;
    if (Physics2DWorld* w = world()) w->overlapPointAll(point, out, layerMask);
    return out;
}

RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance, int32_t layerMask) {
    Physics2DWorld* w = world();
    return w ? w->raycast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

void ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (Physics2DWorld* w = world()) w->ignoreLayerCollision(layerA, layerB, ignore);
}

bool getIgnoreLayerCollision(int layerA, int layerB) {
    Physics2DWorld* w = world();
    return w && w->getIgnoreLayerCollision(layerA, layerB);
}

Vec2 gravity() {
    Physics2DWorld* w = world();
    return w ? w->gravity() : Vec2{0, -9.81f};
}

// Without a world the value is dropped, not kept for a world installed later, and gravity() goes
// on returning its fallback.
void setGravity(Vec2 g) {
    if (Physics2DWorld* w = world()) w->setGravity(g);
}

}  // namespace rim::Physics2D
