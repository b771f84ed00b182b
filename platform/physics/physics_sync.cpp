// Per step: taking up transform, layer and shape changes before the step, and writing
// the bodies' poses back after it.

#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/physics/rigidbody.h"

namespace rim {

using detail::Actor;
using detail::ActorKind;

namespace {

// Bullet places a body by its centre of mass, so com, given in the body's own axes, is turned by
// the rotation and added to the position. With position (0, 1, 0), no rotation and com (0, 0.5,
// 0), the Bullet origin is (0, 1.5, 0). writeBack reverses this.
btTransform comPose(Vec3 position, Quat rotation, Vec3 com) {
    return toBt(position + rotation * com, rotation);
}

// Marks the current transforms of the body and its actor's child colliders as seen, so that the
// next sync does not take writeBack's own move for a teleport. The slot must have an actor.
void recordVersions(Rigidbody& rb) {
    BodySlot& s = rb.physicsSlot();
    s.seenVersion = rb.transform().version();
    for (Collider* c : s.actor->children) c->physicsSlot().seenVersion = c->transform().version();
}

}  // namespace

void PhysicsWorld::Impl::syncBodies() {
    for (size_t i = 0; i < bodies.size(); ++i) {
        Rigidbody& rb = *bodies[i];
        applySettings(rb);
        BodySlot& s = rb.physicsSlot();
        btRigidBody* body = s.actor->rigid();
        const Transform& t = rb.transform();
        // A target wins over a move of the transform. The interpolation pose is left alone here
        // because it is the previous pose the velocity is measured from. The target stays set
        // until writeBack, so an extra sync before the step does no harm.
        if (s.isKinematic && s.hasTarget) {
            // Bullet derives the kinematic velocity from the previous pose to this one.
            body->setWorldTransform(comPose(s.targetPosition, s.targetRotation, s.comOffset));
        } else if (t.version() != s.seenVersion) {
            // Moved through its transform: a teleport.
            btTransform pose = comPose(t.position(), t.rotation(), s.comOffset);
            body->setWorldTransform(pose);
            // Moving the interpolation pose along keeps Bullet from reading the jump as motion and
            // giving a kinematic body a velocity from it.
            body->setInterpolationWorldTransform(pose);
            if (!s.isKinematic) body->activate(true);
            // The world does not refresh all boxes by itself, so without this a sleeping or
            // kinematic body could still be found at its old place.
            world.updateSingleAabb(body);
            s.seenVersion = t.version();
        }
        s.stepVelocity = fromBt(body->getLinearVelocity());
        if (!s.isKinematic && rb.constraints != RigidbodyConstraints::None) {
            // Taken after any teleport above, so a frozen body moved through its transform is held
            // at the new place. What is held is the centre of mass.
            s.heldPosition = fromBt(body->getWorldTransform().getOrigin());
            s.heldRotation = fromBt(body->getWorldTransform().getRotation());
        }
    }
}

void PhysicsWorld::Impl::syncColliders() {
    for (size_t i = 0; i < colliders.size(); ++i) {
        Collider& c = *colliders[i];
        ColliderSlot& s = c.physicsSlot();
        const Transform& t = c.transform();
        if (c.isTrigger != s.builtTrigger || c.shapeChanged()) {
            // The old shape has to be out of its actor before it is replaced.
            unplace(c);
            rebuildShape(c);
            place(c);
            continue;
        }
        if (t.version() != s.seenVersion) {
            s.seenVersion = t.version();
            Actor& a = *s.actor;
            Rigidbody* want = findBody(c);
            // Re-parented under another body (or none), or rescaled: place it afresh.
            if (want != a.body || absScale(t.lossyScale()) != s.builtScale) {
                unplace(c);
                place(c);
                continue;
            }
            if (a.kind == ActorKind::Body && a.direct) {
                rebuildBody(*a.body);  // no longer on the centre: needs the compound
            } else if (a.kind == ActorKind::Body) {
                // A child collider moved on its body.
                const Transform& bt = a.body->transform();
                // Children of the compound are placed from the centre of mass, in the body's axes.
                // With an unrotated body at (10, 0, 0), a collider centre at (11, 2, 0) and an
                // offset of (0, 0.5, 0), centre is (1, 2, 0) and the child goes to (1, 1.5, 0).
                Quat inverse = Quat::inverse(bt.rotation());
                Vec3 centre = inverse * (t.transformPoint(c.shapeCenter()) - bt.position());
                btTransform local =
                    toBt(centre - a.body->physicsSlot().comOffset, inverse * t.rotation());
                a.compound->updateChildTransform(s.childIndex, local, true);
                world.updateSingleAabb(a.object.get());
            } else {
                btTransform pose = colliderWorldPose(c);
                a.object->setWorldTransform(pose);
                a.object->setInterpolationWorldTransform(pose);
                world.updateSingleAabb(a.object.get());
            }
        }
        int layer = c.sceneObject().layer();
        if (layer != s.seenLayer) {
            s.seenLayer = layer;
            updateLayerBits(*s.actor);
            refilter(*s.actor);
        }
    }
}

// Undoes what the step did along locked axes, using the pose syncBodies held. It has to run before
// writeBack, or the drift would reach the transforms.
void PhysicsWorld::Impl::holdConstraints() {
    using RC = RigidbodyConstraints;
    for (Rigidbody* rb : bodies) {
        BodySlot& s = rb->physicsSlot();
        RC c = rb->constraints;
        if (s.isKinematic || c == RC::None) continue;
        btRigidBody* body = s.actor->rigid();
        btTransform pose = body->getWorldTransform();
        btVector3 origin = pose.getOrigin();
        btVector3 v = body->getLinearVelocity();
        for (int axis = 0; axis < 3; ++axis) {
            // The position flags are neighbouring bits: 2 shifted by the axis gives 2, 4 and 8 for
            // x, y and z.
            RC flag = static_cast<RC>(static_cast<int>(RC::FreezePositionX) << axis);
            if (!hasConstraint(c, flag)) continue;
            origin[axis] = s.heldPosition[axis];
            v[axis] = 0;
        }
        pose.setOrigin(origin);
        btVector3 w = body->getAngularVelocity();
        // hasConstraint wants every bit of the flag, so this branch needs all three rotation
        // locks; X and Y alone give 48, not 112, and go to the single-axis tests.
        if (hasConstraint(c, RC::FreezeRotation)) {
            pose.setRotation(toBt(s.heldRotation));
            w.setZero();
        } else {
            if (hasConstraint(c, RC::FreezeRotationX)) w.setX(0);
            if (hasConstraint(c, RC::FreezeRotationY)) w.setY(0);
            if (hasConstraint(c, RC::FreezeRotationZ)) w.setZ(0);
        }
        body->setWorldTransform(pose);
        body->setInterpolationWorldTransform(pose);
        body->setLinearVelocity(v);
        body->setAngularVelocity(w);
    }
}

void PhysicsWorld::Impl::writeBack() {
    for (Rigidbody* rb : bodies) {
        BodySlot& s = rb->physicsSlot();
        Transform& t = rb->transform();
        if (s.isKinematic) {
            if (!s.hasTarget) continue;
            s.hasTarget = false;
            t.setPositionAndRotation(s.targetPosition, s.targetRotation);
            recordVersions(*rb);
            continue;
        }
        btRigidBody* body = s.actor->rigid();
        if (!body->isActive()) continue;  // asleep: nothing moved
        const btTransform& pose = body->getWorldTransform();
        // The rotation comes first because the offset must be turned by it before it is
        // subtracted.
        Quat rotation = fromBt(pose.getRotation()).normalized();
        Vec3 position = fromBt(pose.getOrigin()) - rotation * s.comOffset;
        t.setPositionAndRotation(position, rotation);
        recordVersions(*rb);
    }
}

}  // namespace rim
