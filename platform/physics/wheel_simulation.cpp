// Wheel colliders: one suspension ray per wheel, a spring-damper along the wheel's up
// axis, and tyre forces from motor, brake and grip, all applied to the wheel's body
// before the Bullet step.

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace rim {

namespace {

constexpr float kRollingResistance = 0.01f;  // of the load
// Share of a wheel's lateral velocity its grip may cancel in one step. Below one so
// that the four wheels of a car do not overshoot each other through the body's yaw.
constexpr float kLateralCancel = 0.5f;

float sign(float v) {
    return v < 0 ? -1.0f : 1.0f;
}

// A force that at most stops `velocity` of a mass `m` within one step.
float opposing(float wanted, float velocity, float m, float dt) {
    return -sign(velocity) * std::min(wanted, m * std::fabs(velocity) / dt);
}

void spinFreely(WheelCollider& w, float r, float dt) {
    WheelCollider::State& st = w.simulationState();
    float inertia = std::max(0.5f * w.mass * r * r, 1e-3f);
    st.omega += w.motorTorque / inertia * dt;
    st.omega += opposing(w.brakeTorque, st.omega, inertia, dt) / inertia * dt;
    st.omega /= 1.0f + w.wheelDampingRate * dt;
}

}  // namespace

void PhysicsWorld::Impl::simulateWheels(float dt) {
    wheelScratch.clear();
    for (WheelCollider* w : wheels) {
        WheelCollider::State& st = w->simulationState();
        detail::WheelScratch scratch;
        scratch.wheel = w;
        Rigidbody* rb = nullptr;
        for (const Transform* t = &w->transform(); t && !rb; t = t->parent())
            if (Rigidbody* r = t->sceneObject().getComponent<Rigidbody>())
                if (r->physicsSlot().world == &self) rb = r;
        scratch.body = rb;
        float r = w->scaledRadius();
        float drop = std::max(w->suspensionDistance, 0.0f);
        st.grounded = false;
        st.ground.reset();
        if (rb) {
            const Transform& t = w->transform();
            Vec3 up = t.up();
            Vec3 top = t.transformPoint(w->center) + up * r;
            RaycastHit hit;
            // From the top of the fully compressed tyre down to the bottom at full drop.
            if (rayClosest(top, top - up * (2.0f * r + drop),
                           self.collisionMask(w->sceneObject().layer()), false,
                           rb->physicsSlot().actor.get(), &hit)) {
                st.grounded = true;
                st.travel = hit.distance - 2.0f * r;  // below zero: pressed past its stop
                st.hit.point = hit.point;
                st.hit.normal = hit.normal;
                st.ground = hit.collider;
            }
        }
        if (!st.grounded) {
            st.travel = drop;
            st.hit = WheelHit{};
            spinFreely(*w, r, dt);
            st.spinAngle = std::fmod(st.spinAngle + st.omega * dt * mathf::kRad2Deg, 360.0f);
        }
        scratch.grounded = st.grounded;
        wheelScratch.push_back(scratch);
    }

    for (const detail::WheelScratch& scratch : wheelScratch) {
        if (!scratch.grounded) continue;
        WheelCollider& w = *scratch.wheel;
        Rigidbody& rb = *scratch.body;
        WheelCollider::State& st = w.simulationState();
        BodySlot& bs = rb.physicsSlot();
        btRigidBody* body = bs.actor->rigid();
        if (bs.isKinematic) continue;

        int sharing = 0;
        for (const detail::WheelScratch& other : wheelScratch)
            if (other.grounded && other.body == &rb) ++sharing;
        float mass = std::max(rb.mass, 1e-3f) / static_cast<float>(sharing);

        const Transform& t = w.transform();
        Vec3 up = t.up();
        float r = w.scaledRadius();
        float drop = std::max(w.suspensionDistance, 0.0f);
        Vec3 hub = t.transformPoint(w.center) - up * std::max(st.travel, 0.0f);
        Vec3 n = st.hit.normal;
        btVector3 com = body->getCenterOfMassPosition();
        Vec3 velocity = fromBt(body->getVelocityInLocalPoint(toBt(hub) - com));
        btRigidBody* groundBody = nullptr;
        if (Collider* g = st.ground.get())
            if (Rigidbody* gr = g->attachedRigidbody())
                if (gr->physicsSlot().actor && !gr->physicsSlot().isKinematic) {
                    groundBody = gr->physicsSlot().actor->rigid();
                    velocity -= fromBt(groundBody->getVelocityInLocalPoint(
                        toBt(st.hit.point) - groundBody->getCenterOfMassPosition()));
                }

        // Suspension: the travel grows as the hub leaves the ground, measured along the
        // ray (a tilted car rolling on flat ground keeps its travel).
        const JointSpring& spring = w.suspensionSpring;
        float rest = drop * spring.targetPosition;
        float extending = Vec3::dot(velocity, n) / std::max(Vec3::dot(up, n), 0.1f);
        float damping = opposing(spring.damper * std::fabs(extending), extending, mass, dt);
        float load = std::max(spring.spring * (rest - st.travel) + damping, 0.0f);

        // Tyre frame on the ground.
        Vec3 heading = Quat::angleAxis(w.steerAngle, up) * t.forward();
        Vec3 forward = (heading - n * Vec3::dot(heading, n)).normalized();
        if (forward.sqrLength() == 0.0f) forward = t.forward();
        Vec3 side = Vec3::cross(n, forward).normalized();
        float vLong = Vec3::dot(velocity, forward);
        float vLat = Vec3::dot(velocity, side);

        float longitudinal = w.motorTorque / r;
        longitudinal += opposing(std::max(w.brakeTorque, 0.0f) / r, vLong, mass, dt);
        longitudinal += opposing(kRollingResistance * load, vLong, mass, dt);
        float gripLong = w.forwardFriction.extremumValue * w.forwardFriction.stiffness * load;
        float forwardSlip = 0;
        if (std::fabs(longitudinal) > gripLong) {
            // Spinning or locked: the tyre slides at its asymptotic grip.
            float sliding = w.forwardFriction.asymptoteValue * w.forwardFriction.stiffness * load;
            longitudinal = sign(longitudinal) * std::min(sliding, gripLong);
            forwardSlip = sign(longitudinal) * w.forwardFriction.asymptoteSlip;
        }

        float sidewaysSlip = vLat / std::max(std::fabs(vLong), 1.0f);
        float gripLat = w.sidewaysFriction.evaluate(sidewaysSlip) * load;
        float lateral = opposing(gripLat, vLat, mass * kLateralCancel, dt);

        // Both together stay within the friction ellipse.
        float peakLong = std::max(gripLong, 1e-6f);
        float peakLat =
            std::max(w.sidewaysFriction.extremumValue * w.sidewaysFriction.stiffness * load, 1e-6f);
        float e = (longitudinal / peakLong) * (longitudinal / peakLong) +
                  (lateral / peakLat) * (lateral / peakLat);
        if (e > 1.0f) {
            float k = 1.0f / std::sqrt(e);
            longitudinal *= k;
            lateral *= k;
        }

        Vec3 force = up * load + forward * longitudinal + side * lateral;
        Vec3 at = hub - up * (r - w.forceAppPointDistance);
        body->activate(true);
        body->applyForce(toBt(force), toBt(at) - com);
        if (groundBody) {
            groundBody->activate(true);
            groundBody->applyForce(toBt(-force),
                                   toBt(st.hit.point) - groundBody->getCenterOfMassPosition());
        }

        st.omega = vLong / r;
        st.spinAngle = std::fmod(st.spinAngle + st.omega * dt * mathf::kRad2Deg, 360.0f);
        st.hit.force = load;
        st.hit.forwardDir = forward;
        st.hit.sidewaysDir = side;
        st.hit.forwardSlip = forwardSlip;
        st.hit.sidewaysSlip = sidewaysSlip;
        st.travel = std::clamp(st.travel, 0.0f, drop);
    }
}

}  // namespace rim
