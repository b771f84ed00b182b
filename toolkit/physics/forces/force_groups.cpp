/*
 * Applies force to a list of rigid bodies, either all of them in one call or one body per call in
 * rotation. On start both components turn their object list into a body list, and later triggers
 * work from that body list alone. A trigger first checks the enable switch, the mode and the
 * direction, then hands the body to a shared helper that works out the axis and adds the force.
 */
#include "toolkit/physics/forces/force_groups.h"

#include "platform/core/reflect/type_builder.h"

namespace quorvel {

namespace {

// The two components share no base class beyond the engine's, so this template relies on T
// declaring members with exactly these names.
template <class T>
void describeGroup(rim::TypeBuilder<T>& t) {
    t.field("targetList", &T::targetList);
    t.field("selectForceDirection", &T::selectForceDirection);
    t.field("selectForceMode", &T::selectForceMode);
    t.field("forceSmooth", &T::forceSmooth);
    t.hidden("rigidBodyList", &T::rigidBodyList);
}

template <class T>
void describeSwitch(rim::TypeBuilder<T>& t) {
    t.hidden("isEnableAddingForce", &T::isEnableAddingForce);
    t.op("OnTriggerAddingForce", &T::OnTriggerAddingForce);
    t.op("OnTriggerEnableAddingForce", &T::OnTriggerEnableAddingForce);
    t.op("OnTriggerDisableAddingForce", &T::OnTriggerDisableAddingForce);
}

// Each entry's body, in list order; an entry without one is reported and left out.
void collectBodies(const std::vector<rim::Ref<rim::SceneObject>>& entries,
                   std::vector<rim::Ref<rim::Rigidbody>>& bodies) {
    for (const rim::Ref<rim::SceneObject>& entry : entries) {
        rim::SceneObject& o = *entry;
        // Appends without looking for duplicates: an object listed twice puts its body in twice,
        // and it then gets two pushes per round.
        if (auto* body = o.getComponent<rim::Rigidbody>())
            bodies.push_back(body);
        else
            rim::Log::error("Rigidbody missing on: " + o.name());
    }
}

// One tick's worth of world force along the body's own object's axis.
void push(rim::Rigidbody& body, ForceDirection direction, float strength, float dt,
          rim::ForceMode mode) {
    std::optional<rim::Vec3> axis = pushAxis(body.transform(), direction);
    // The product is axis times strength times tick length, whatever the mode: strength 50 at a
    // tick of 0.02 gives a vector of length 1 along a unit axis.
    if (axis) body.addForce(*axis * strength * dt, mode);
}

}  // namespace

RIM_REGISTER(G_AddForceTargets, rim::Component, "Quorvel.Physicses.G_AddForceTargets") {
    describeGroup(t);
    describeSwitch(t);
}

RIM_REGISTER(G_AddForceCycle, rim::Component, "Quorvel.Physicses.G_AddForceCycle") {
    describeGroup(t);
    t.hidden("counter", &G_AddForceCycle::counter);
    describeSwitch(t);
}

// ---- G_AddForceTargets ----

void G_AddForceTargets::start() {
    collectBodies(targetList, rigidBodyList);
}

void G_AddForceTargets::OnTriggerAddingForce() {
    if (!isEnableAddingForce) return;
    rim::Log::info("AddingForce!");
    // Logs the mode and filters it. The default branch has to return, because the engineMode
    // result below is dereferenced without a test.
    switch (selectForceMode) {
        case ApplyForceMode::Force:
            break;
        case ApplyForceMode::Impulse:
            rim::Log::info("Impulse!");
            break;
        case ApplyForceMode::VelocityChange:
            rim::Log::info("VelocityChange!");
            break;
        case ApplyForceMode::Acceleration:
            rim::Log::info("Acceleration!");
            break;
        default:
            return;
    }
    // Only asks whether the direction is usable; the axis itself is discarded, since push takes it
    // from the body's own transform.
    if (!pushAxis(transform(), selectForceDirection)) return;
    const rim::ForceMode mode = *engineMode(selectForceMode);
    const float strength = forceSmooth.Value();
    const float dt = time().deltaTime();
    for (const rim::Ref<rim::Rigidbody>& body : rigidBodyList)
        push(*body, selectForceDirection, strength, dt, mode);
}

// ---- G_AddForceCycle ----

void G_AddForceCycle::start() {
    collectBodies(targetList, rigidBodyList);
}

void G_AddForceCycle::OnTriggerAddingForce() {
    if (!isEnableAddingForce) return;
    rim::Log::info("AddingForce!");
    std::optional<rim::ForceMode> mode = engineMode(selectForceMode);
    // Leaves before the counter moves, so a call without a usable mode or direction does not use
    // up a body's turn.
    if (!mode || !pushAxis(transform(), selectForceDirection)) return;
    const int count = static_cast<int>(rigidBodyList.size());
    if (counter < count) {
        push(*rim::at(rigidBodyList, counter), selectForceDirection, forceSmooth.Value(),
             time().deltaTime(), *mode);
        ++counter;
    }
    // Wraps in the same call that pushed the last body: with three bodies the third call raises
    // the counter to 3 and resets it to 0. With an empty list nothing is pushed and the counter
    // stays 0.
    if (counter == count) counter = 0;
}

}  // namespace quorvel
