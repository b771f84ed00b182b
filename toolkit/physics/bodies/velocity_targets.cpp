/*
 * Sets the velocity of a 3D or 2D body from a direction, a speed and a space chosen by the
 * designer. Enabling a block finds the body of its target; each request then passes through shared
 * helpers that turn the selections into one world-space vector, or into nothing when a selection
 * is off. The two blocks share registration and calculation through templates, and differ in the
 * body type and the number of directions.
 */
#include "toolkit/physics/bodies/velocity_targets.h"

#include <optional>

#include "platform/core/reflect/type_builder.h"

namespace quorvel {

namespace {

// Both classes must keep the same member names, since this one template registers them for each.
template <class T>
void describeVelocity(rim::TypeBuilder<T>& t) {
    t.field("target", &T::target);
    t.field("selectSimulationSpace", &T::selectSimulationSpace);
    t.field("selectDirection", &T::selectDirection);
    t.field("velocitySmooth", &T::velocitySmooth);
    t.hidden("rigidbody", &T::rigidbody);
    t.hidden("isEnableAddingVelocity", &T::isEnableAddingVelocity);
    t.op("OnTriggerAddingVelocity", &T::OnTriggerAddingVelocity);
    t.op("OnTriggerEnableAddingVelocity", &T::OnTriggerEnableAddingVelocity);
    t.op("OnTriggerDisableAddingVelocity", &T::OnTriggerDisableAddingVelocity);
    t.op("OnTriggerSetVelocityToZero", &T::OnTriggerSetVelocityToZero);
}

// The fixed unit vector of a direction; none for Nothing or a value out of range.
std::optional<rim::Vec3> unitOf(int direction, int count) {
    // Each row sits at its direction number less one: Up (1) is row 0 and Backward (6) is row 5,
    // so the order here must follow the enum.
    static constexpr rim::Vec3 kUnits[] = {{0, 1, 0}, {0, -1, 0}, {-1, 0, 0},
                                           {1, 0, 0}, {0, 0, 1},  {0, 0, -1}};
    // count must not exceed the 6 rows above. The 2D block passes 4, which keeps the two z
    // directions out.
    if (direction < 1 || direction > count) return std::nullopt;
    return kUnits[direction - 1];
}

bool validSpace(VelocitySpace s) {
    return s == VelocitySpace::Local || s == VelocitySpace::World;
}

// The velocity a call sets, in world space; none when a selection is off.
template <class T>
std::optional<rim::Vec3> chosenVelocity(const T& c, int directionCount) {
    std::optional<rim::Vec3> unit = unitOf(static_cast<int>(c.selectDirection), directionCount);
    if (!unit || !validSpace(c.selectSimulationSpace)) return std::nullopt;
    // Left at speed 3 gives (-3, 0, 0), and a negative speed reverses the chosen direction.
    rim::Vec3 v = *unit * c.velocitySmooth.Value();
    if (c.selectSimulationSpace == VelocitySpace::Local) v = c.transform().transformDirection(v);
    return v;
}

}  // namespace

RIM_ENUM_NAMES(VelocitySpace, "SimulationSpace", ({{"Nothing", 0}, {"Local", 1}, {"World", 2}}));
RIM_ENUM_NAMES(VelocityDirection, "ForceDirectionType",
               ({{"Nothing", 0},
                 {"Up", 1},
                 {"Down", 2},
                 {"Left", 3},
                 {"Right", 4},
                 {"Forward", 5},
                 {"Backward", 6}}));
RIM_ENUM_NAMES(VelocityDirection2D, "ForceDirectionType",
               ({{"Nothing", 0}, {"Up", 1}, {"Down", 2}, {"Left", 3}, {"Right", 4}}));

RIM_REGISTER(G_AddVelocityTarget, rim::Component, "Quorvel.Physicses.G_AddVelocityTarget") {
    describeVelocity(t);
}

RIM_REGISTER(G_AddVelocityTarget_2D, rim::Component, "Quorvel.Physicses.G_AddVelocityTarget_2D") {
    describeVelocity(t);
}

// ---- G_AddVelocityTarget ----

void G_AddVelocityTarget::onEnable() {
    rim::SceneObject* o = target.get();
    // The lookup is repeated at each enable, so a changed target's body is picked up then. With no
    // target the body becomes null, and OnTriggerAddingVelocity does nothing.
    rigidbody = o ? o->getComponent<rim::Rigidbody>() : nullptr;
}

void G_AddVelocityTarget::OnTriggerAddingVelocity() {
    if (!isEnableAddingVelocity || !target || !rigidbody) return;
    if (std::optional<rim::Vec3> v = chosenVelocity(*this, 6)) rigidbody->setVelocity(*v);
}

void G_AddVelocityTarget::OnTriggerSetVelocityToZero() {
    rigidbody->setVelocity({});
}

// ---- G_AddVelocityTarget_2D ----

void G_AddVelocityTarget_2D::onEnable() {
    rim::SceneObject* o = target.get();
    rigidbody = o ? o->getComponent<rim::Rigidbody2D>() : nullptr;
}

void G_AddVelocityTarget_2D::OnTriggerAddingVelocity() {
    if (!isEnableAddingVelocity || !target || !rigidbody) return;
    // Taking xy() drops the z part, so a Local direction that is turned out of the plane loses
    // that share of its speed.
    if (std::optional<rim::Vec3> v = chosenVelocity(*this, 4)) rigidbody->setVelocity(v->xy());
}

void G_AddVelocityTarget_2D::OnTriggerSetVelocityToZero() {
    rigidbody->setVelocity({});
}

}  // namespace quorvel
