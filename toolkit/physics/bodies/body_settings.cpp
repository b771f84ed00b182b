/*
 * Applies designer-chosen settings to physics bodies. One block looks up the 3D body of its target
 * at awake and keeps it; each operation then writes one setting to that kept body, so awake has to
 * run before them. The other block sets a constraint on a 2D body once, at awake, and keeps no
 * reference to it.
 */
#include "toolkit/physics/bodies/body_settings.h"

#include "platform/core/reflect/type_builder.h"

namespace quorvel {

RIM_REGISTER(G_AddRigidbody, rim::Component, "Quorvel.Physicses.G_AddRigidbody") {
    t.field("target", &G_AddRigidbody::target);
    t.field("massValue", &G_AddRigidbody::massValue);
    t.field("dragValue", &G_AddRigidbody::dragValue);
    t.field("angularDragValue", &G_AddRigidbody::angularDragValue);
    t.hidden("targetRigidbody", &G_AddRigidbody::targetRigidbody);
    t.op("OnTriggerSetTargetMass", &G_AddRigidbody::OnTriggerSetTargetMass);
    t.op("OnTriggerSetTargetDrag", &G_AddRigidbody::OnTriggerSetTargetDrag);
    t.op("OnTriggerSetTargetAngularDrag", &G_AddRigidbody::OnTriggerSetTargetAngularDrag);
    t.op("OnTriggerSetTargetGravity", &G_AddRigidbody::OnTriggerSetTargetGravity);
    t.op("OnTriggerSetTargetIsKinematic", &G_AddRigidbody::OnTriggerSetTargetIsKinematic);
}

void G_AddRigidbody::awake() {
    // The body is looked up once, so pointing target at another object later does not change which
    // body the operations write to.
    if (rim::SceneObject* o = target.get()) targetRigidbody = o->getComponent<rim::Rigidbody>();
}

// Each operation checks only that a target is set; a target without a body is the
// engine's missing-reference error.
void G_AddRigidbody::OnTriggerSetTargetMass() {
    // The value is read at the moment of the call, so a later change to massValue needs another
    // call to reach the body.
    if (target) targetRigidbody->mass = massValue.Value();
}

void G_AddRigidbody::OnTriggerSetTargetDrag() {
    if (target) targetRigidbody->drag = dragValue.Value();
}

void G_AddRigidbody::OnTriggerSetTargetAngularDrag() {
    if (target) targetRigidbody->angularDrag = angularDragValue.Value();
}

void G_AddRigidbody::OnTriggerSetTargetGravity(bool value) {
    if (target) targetRigidbody->useGravity = value;
}

void G_AddRigidbody::OnTriggerSetTargetIsKinematic(bool value) {
    if (!target) return;
    targetRigidbody->isKinematic = value;
    // The std::string is needed because two character pointers cannot be joined with +.
    rim::Log::info(std::string("OnTriggerSetTargetIsKinematic: ") + (value ? "True" : "False"));
}

RIM_REGISTER(G_AddFreezeRotation_2D, rim::Component, "G_AddFreezeRotation_2D") {
    t.field("target", &G_AddFreezeRotation_2D::target);
}

void G_AddFreezeRotation_2D::awake() {
    if (!target) return;
    rim::Ref<rim::Rigidbody2D> body = target->getComponent<rim::Rigidbody2D>();
    body->constraints = rim::RigidbodyConstraints2D::FreezeRotation;
}

}  // namespace quorvel
