/*
 * Filters the physics contacts of an object by moment and layer, and answers the accepted ones
 * with a delayed list of actions. At awake the layer mask is expanded into a list of layer
 * numbers. Each engine callback then passes its moment and the other object to contact, which
 * checks the switch, the moment and the layer before it schedules OnTriggerCollisionEvents. The 3D
 * block also copies the other object's pose into variables first; the 2D block has the same flow
 * without that step.
 */
#include "toolkit/physics/colliders/collision_filters.h"

#include <string>

#include "platform/core/reflect/type_builder.h"
#include "platform/physics/collider.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/collision2d.h"
#include "toolkit/core/events/delayed_trigger.h"
#include "toolkit/core/variables/enum_flags.h"

namespace quorvel {

namespace {

// Both classes register their answering operation under this same name, so one constant serves the
// two; it must change together with the t.op strings below.
constexpr const char* kAnswer = "OnTriggerCollisionEvents";

// A hit vector the designer left pointing at no variable is skipped, not an error.
bool present(const Reference_Vector3& r) {
    return r.useConstant || r.variable.get() != nullptr;
}

template <class Filter>
void reportMissingTarget(const Filter& f) {
    // A missing target is only logged: awake carries on and expands the layers, and contact never
    // looks at target, so the filter still answers.
    if (!f.target) rim::Log::error("Target not found on: " + f.sceneObject().name());
}

}  // namespace

// The names are given once for both blocks, because the 3D and 2D classes use the same enum.
RIM_ENUM_NAMES(ColliderMoment, "ColliderList",
               ({{"Nothing", 0},
                 {"OnCollisionEnter", 1},
                 {"OnCollisionStay", 2},
                 {"OnCollisionExit", 3},
                 {"OnTriggerEnter", 4},
                 {"OnTriggerStay", 5},
                 {"OnTriggerExit", 6}}));

RIM_REGISTER(G_AddCollider, rim::Component, "Quorvel.Physicses.G_AddCollider") {
    t.field("target", &G_AddCollider::target);
    t.hidden("rigidBody", &G_AddCollider::rigidBody);
    t.field("colliderType", &G_AddCollider::colliderType);
    t.field("selectLayers", &G_AddCollider::selectLayers);
    t.hidden("selectedLayers", &G_AddCollider::selectedLayers);
    t.field("hitPosition", &G_AddCollider::hitPosition);
    t.field("hitRotation", &G_AddCollider::hitRotation);
    t.field("hitScale", &G_AddCollider::hitScale);
    t.field("delayTime", &G_AddCollider::delayTime);
    t.field("isEnableCollider", &G_AddCollider::isEnableCollider);
    t.field("triggerEvents", &G_AddCollider::triggerEvents);
    t.op("OnTriggerCollisionEvents", &G_AddCollider::OnTriggerCollisionEvents);
    t.op("OnTriggerEnableCollider", &G_AddCollider::OnTriggerEnableCollider);
    t.op("OnTriggerDisableCollider", &G_AddCollider::OnTriggerDisableCollider);
}

RIM_REGISTER(G_AddCollider_2D, rim::Component, "Quorvel.Physicses.G_AddCollider_2D") {
    t.field("target", &G_AddCollider_2D::target);
    t.hidden("rigidBody", &G_AddCollider_2D::rigidBody);
    t.field("colliderType", &G_AddCollider_2D::colliderType);
    t.field("selectLayers", &G_AddCollider_2D::selectLayers);
    t.hidden("selectedLayers", &G_AddCollider_2D::selectedLayers);
    t.field("delayTime", &G_AddCollider_2D::delayTime);
    t.field("isEnableCollider", &G_AddCollider_2D::isEnableCollider);
    t.field("triggerEvents", &G_AddCollider_2D::triggerEvents);
    t.op("OnTriggerCollisionEvents", &G_AddCollider_2D::OnTriggerCollisionEvents);
    t.op("OnTriggerEnableCollider", &G_AddCollider_2D::OnTriggerEnableCollider);
    t.op("OnTriggerDisableCollider", &G_AddCollider_2D::OnTriggerDisableCollider);
}

// ---- G_AddCollider ----

void G_AddCollider::awake() {
    if (rim::SceneObject* o = target.get())
        if (auto* body = o->getComponent<rim::Rigidbody>()) rigidBody = body;
    reportMissingTarget(*this);
    // contact compares against the list filled here and not against the mask, so a later change to
    // selectLayers has no effect until GetSelectedLayers is called again.
    GetSelectedLayers(selectLayers);
}

void G_AddCollider::GetSelectedLayers(int32_t layerMask) {
    // The quorvel:: prefix is needed because the member function hides the free function of the
    // same name; without it this call would not compile.
    quorvel::GetSelectedLayers(layerMask, selectedLayers);
}

int G_AddCollider::GetLayerIndexs(int bitmask) {
    return GetSingleLayerIndex(bitmask);
}

// Handles all six callbacks in one place. With colliderType OnTriggerEnter and layers 6 and 8
// selected, an object on layer 8 that enters is accepted, one on layer 7 is ignored, and so is the
// exit of the first.
void G_AddCollider::contact(ColliderList moment, rim::SceneObject& other) {
    if (!isEnableCollider.Value() || colliderType != moment) return;
    const int layer = other.layer();
    for (int selected : selectedLayers) {
        if (selected != layer) continue;
        const rim::Transform& t = other.transform();
        // The pose is written at the contact and not when the answer runs. An accepted contact
        // overwrites it even while an answer is pending, so the actions find the pose of the
        // latest accepted contact.
        if (present(hitPosition)) hitPosition.SetValue(t.position());
        if (present(hitRotation)) hitRotation.SetValue(t.eulerAngles());
        if (present(hitScale)) hitScale.SetValue(t.localScale());
        // A Stay moment can repeat for as long as the contact lasts; the pending check keeps those
        // repeats from piling up calls.
        scheduleUnlessPending(*this, kAnswer, delayTime);
    }
}

void G_AddCollider::onCollisionEnter(const rim::Collision& c) {
    contact(ColliderList::OnCollisionEnter, c.gameObject());
}
void G_AddCollider::onCollisionStay(const rim::Collision& c) {
    contact(ColliderList::OnCollisionStay, c.gameObject());
}
void G_AddCollider::onCollisionExit(const rim::Collision& c) {
    contact(ColliderList::OnCollisionExit, c.gameObject());
}
// The trigger callbacks receive a collider and not a collision, so the layer that is tested is
// that of the object the collider belongs to.
void G_AddCollider::onTriggerEnter(rim::Collider& other) {
    contact(ColliderList::OnTriggerEnter, other.sceneObject());
}
void G_AddCollider::onTriggerStay(rim::Collider& other) {
    contact(ColliderList::OnTriggerStay, other.sceneObject());
}
void G_AddCollider::onTriggerExit(rim::Collider& other) {
    contact(ColliderList::OnTriggerExit, other.sceneObject());
}

void G_AddCollider::OnTriggerCollisionEvents() {
    // The switch is not checked again here, so an answer scheduled before OnTriggerDisableCollider
    // still invokes the actions if it runs afterwards. A direct call also skips the layer and
    // moment checks.
    triggerEvents.invoke();
}
void G_AddCollider::OnTriggerEnableCollider() {
    isEnableCollider.SetValue(true);
}
void G_AddCollider::OnTriggerDisableCollider() {
    isEnableCollider.SetValue(false);
}

// ---- G_AddCollider_2D ----

void G_AddCollider_2D::awake() {
    if (rim::SceneObject* o = target.get())
        if (auto* body = o->getComponent<rim::Rigidbody2D>()) rigidBody = body;
    reportMissingTarget(*this);
    // As in the 3D block, the mask is expanded once, and an empty list means that no contact is
    // accepted.
    GetSelectedLayers(selectLayers);
}

void G_AddCollider_2D::GetSelectedLayers(int32_t layerMask) {
    quorvel::GetSelectedLayers(layerMask, selectedLayers);
}

int G_AddCollider_2D::GetLayerIndex(int bitmask) {
    return GetSingleLayerIndex(bitmask);
}

void G_AddCollider_2D::contact(ColliderList moment, rim::SceneObject& other) {
    // colliderType holds a single moment, so answering both enter and exit takes two components.
    if (!isEnableCollider.Value() || colliderType != moment) return;
    const int layer = other.layer();
    for (int selected : selectedLayers)
        if (selected == layer) scheduleUnlessPending(*this, kAnswer, delayTime);
}

// The 2D callbacks map to the same moment values as the 3D ones, so a given colliderType has the
// same meaning in both blocks.
void G_AddCollider_2D::onCollisionEnter2D(const rim::Collision2D& c) {
    contact(ColliderList::OnCollisionEnter, c.gameObject());
}
void G_AddCollider_2D::onCollisionStay2D(const rim::Collision2D& c) {
    contact(ColliderList::OnCollisionStay, c.gameObject());
}
void G_AddCollider_2D::onCollisionExit2D(const rim::Collision2D& c) {
    contact(ColliderList::OnCollisionExit, c.gameObject());
}
void G_AddCollider_2D::onTriggerEnter2D(rim::Collider2D& other) {
    contact(ColliderList::OnTriggerEnter, other.sceneObject());
}
void G_AddCollider_2D::onTriggerStay2D(rim::Collider2D& other) {
    contact(ColliderList::OnTriggerStay, other.sceneObject());
}
void G_AddCollider_2D::onTriggerExit2D(rim::Collider2D& other) {
    contact(ColliderList::OnTriggerExit, other.sceneObject());
}

void G_AddCollider_2D::OnTriggerCollisionEvents() {
    triggerEvents.invoke();
}
void G_AddCollider_2D::OnTriggerEnableCollider() {
    // This opens the filter for later contacts; those refused while it was off are not kept or
    // replayed.
    isEnableCollider.SetValue(true);
}
void G_AddCollider_2D::OnTriggerDisableCollider() {
    isEnableCollider.SetValue(false);
}

}  // namespace quorvel
