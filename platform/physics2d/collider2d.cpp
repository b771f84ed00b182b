/*
 * Registers the 2D collider types and their fields for reflection and ties a collider's place in
 * the simulation to its enabled state. Enabling finds the world through the runtime; disabling
 * uses the world remembered at registration, so it works without a second lookup.
 */
#include "platform/physics2d/collider2d.h"

#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"
#include "platform/physics2d/box2d_math.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/collision2d.h"
#include "platform/physics2d/physics2d_world.h"

namespace rim {

RIM_REGISTER(Collider2D, Component, "Collider2D") {
    t.field("isTrigger", &Collider2D::isTrigger);
    t.field("offset", &Collider2D::offset);
}

RIM_REGISTER(BoxCollider2D, Collider2D, "BoxCollider2D") {
    t.field("size", &BoxCollider2D::size);
}

RIM_REGISTER(CircleCollider2D, Collider2D, "CircleCollider2D") {
    t.field("radius", &CircleCollider2D::radius);
}

void Collider2D::onEnable() {
    if (auto* w = runtime().service<Physics2DWorld>()) w->addCollider(*this);
}

void Collider2D::onDisable() {
    if (world_) world_->removeCollider(*this);
}

// Tests against the body pose Box2D holds now, so a transform moved since the last sync is not
// seen yet.
bool Collider2D::overlapPoint(Vec2 point) const {
    return fixture_ && fixture_->TestPoint(b2::toB2(point));
}

SceneObject& Collision2D::gameObject() const {
    return collider->sceneObject();
}
Transform& Collision2D::transform() const {
    return collider->transform();
}

}  // namespace rim
