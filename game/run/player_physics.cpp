// The player car's physics tick: downforce, lane keeping, the run-out and the tilt limit.

#include <algorithm>
#include <cmath>

#include "game/flow/game_manager.h"
#include "game/flow/game_services.h"
#include "game/flow/stored_values.h"
#include "game/run/player_controller.h"
#include "game/run/wheel_size.h"
#include "platform/core/math.h"
#include "platform/core/prefs/prefs_store.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace game {

namespace {

constexpr float kDownforce = 100.0f;
constexpr float kEdgeYawRate = 37.5f;   // degrees per second back into the lane
constexpr float kTurnLimitQy = 0.3f;    // about 34.9 degrees of yaw
constexpr float kTurnBackRate = 25.0f;  // degrees per second
constexpr float kSteerImpulsePerSpeed = 75.0f;
constexpr float kMaxSteerImpulse = 1200.0f;
constexpr float kEdgeMargin = 0.25f;
constexpr float kStraightenRate = 16.666666f;  // per unit of wheel size over 3
constexpr float kRestDistance = 0.3f;
constexpr float kRunOutSkin = 0.02f;  // kept between the car and a wall it is pushed at

bool notZero(float v) {
    return !rim::mathf::approximately(v, 0.0f);
}

// The y of the body's rotation taken with w >= 0, so that it is the sine of half the yaw
// whichever of the two equal quaternions the physics hands back.
float yawSine(rim::Quat q) {
    return q.w < 0 ? -q.y : q.y;
}

}  // namespace

void PlayerController::yaw(float degrees) {
    rim::Rigidbody& body = *rigidbody;
    body.moveRotation(body.rotation() * rim::Quat::euler(0, degrees, 0));
}

void PlayerController::fixedUpdate() {
    rim::Rigidbody& body = *rigidbody;
    float dt = time().deltaTime();

    body.addForce({0, -kDownforce, 0}, rim::ForceMode::Force);

    float x = body.position().x;
    float qy = yawSine(body.rotation());
    if (x <= -boundary && notZero(qy))
        yaw(kEdgeYawRate * dt);
    else if (x >= boundary && notZero(qy))
        yaw(-kEdgeYawRate * dt);

    qy = yawSine(body.rotation());
    if (qy > kTurnLimitQy || qy < -kTurnLimitQy)
        yaw(qy > 0 ? -kTurnBackRate * dt : kTurnBackRate * dt);

    if (BeginSmash) Checking_IsLevelComplete();

    // None while the car goes backwards: a car knocked back by a middle block and yawed
    // across the lane would otherwise be driven further backwards by every push along its
    // right axis, the harder the faster, until it left the start of the road.
    float speed = body.velocity().z > 0 ? body.speed() : 0.0f;
    float impulse = std::min(speed * kSteerImpulsePerSpeed, kMaxSteerImpulse);
    float w = GameManager::Instance->userSwipeValue();
    rim::Vec3 right = transform().right();
    if (w > 0) {
        if (x < boundary - kEdgeMargin) body.addForce(right * impulse, rim::ForceMode::Impulse);
    } else if (w < 0 && x > kEdgeMargin - boundary) {
        body.addForce(-right * impulse, rim::ForceMode::Impulse);
    }

    qy = yawSine(body.rotation());
    if (w == 0.0f && notZero(qy)) {
        float a = qy > 0 ? -kStraightenRate : kStraightenRate;
        yaw(a * dt * wheelCurrentScale / 3.0f);
    }

    rim::Vec3 p = body.position();
    float clamped = rim::mathf::clamp(p.x, -boundary, boundary);
    if (clamped != p.x) body.setPosition({clamped, p.y, p.z});

    ResetRotation();
    watchProgress(dt);
}

void PlayerController::ResetRotation() {
    rim::Rigidbody& body = *rigidbody;
    rim::Vec3 e = body.rotation().eulerAngles();
    // Angles are mapped to -180..180 first; otherwise a slight lean of -10 degrees, read as 350,
    // would count as past the limit.
    float x = std::fabs(ActualAngleValue(e.x));
    float y = std::fabs(ActualAngleValue(e.y));
    float z = std::fabs(ActualAngleValue(e.z));
    float tiltLimit = LevelComplete ? 45.0f : 80.0f;
    float yawLimit = LevelComplete ? 10.0f : 45.0f;
    if (z >= tiltLimit || x >= tiltLimit || y >= yawLimit)
        body.setRotation(
            rim::Quat::slerp(body.rotation(), rim::Quat::identity(), 10.0f * time().deltaTime()));
}

// The forced run-out speed grows with "SmashPower" without bound. Set straight into the
// stop wall it drives the car's box deep into the wall within one tick, and the solver then
// throws the car up and over it. So the car may close the gap to a solid ahead of it (the
// stop wall, or anything else on the default layer) but not run into it; it then stands
// still against the wall and the level completes there.
float PlayerController::runOutSpeedAllowed(float wanted, float dt) {
    if (wanted <= 0 || dt <= 0) return wanted;
    rim::PhysicsWorld* world = runtime().service<rim::PhysicsWorld>();
    auto* box = getComponent<rim::BoxCollider>();
    if (!world || !box) return wanted;
    rim::Vec3 centre = transform().transformPoint(box->center);
    float halfLength = box->size.z * 0.5f;
    float radius = std::max(box->size.y * 0.5f, 0.05f);
    float travel = wanted * dt;
    rim::RaycastHit hit;
    if (!world->sphereCast(centre, radius, {0, 0, 1}, &hit, halfLength + travel, 1 << 0,
                           rim::QueryTriggerInteraction::Ignore))
        return wanted;
    // Where the box's front meets the surface, less a little skin.
    float gap = hit.distance + radius - halfLength - kRunOutSkin;
    return std::clamp(gap, 0.0f, travel) / dt;
}

void PlayerController::Checking_IsLevelComplete() {
    rim::Rigidbody& body = *rigidbody;
    GameManager& gm = *GameManager::Instance;
    if (wheelCurrentScale >= minWheelSize + wheel::kSmashStopMargin) {
        carSpeedReducer += time().deltaTime() * 1.25f;
        // Read every tick: the stored power is the one source of truth.
        int power = stored::smashPower(runtime());
        float speed = carEndSpeed + static_cast<float>(power) / carSpeedReducer;
        body.setVelocity(rim::Vec3{0, 0, 1} * runOutSpeedAllowed(speed, time().deltaTime()));
    }
    rim::Vec3 here = transform().position();
    if (rim::Vec3::distance(here, lastHitPosition) <= kRestDistance &&
        gm.currentGameState != GameManager::GameState::level_complete) {
        body.setVelocity({});
        body.constraints = rim::RigidbodyConstraints::FreezePositionZ;
        gm.Execute_LevelCompleteActions();
    }
    if (gm.currentGameState == GameManager::GameState::level_complete) {
        body.setVelocity({});
        body.constraints = rim::RigidbodyConstraints::FreezePositionZ;
    }
    lastHitPosition = here;
}

}  // namespace game
