/*
 * Measures angles, directions and distances between two points, and picks the nearest object from
 * a set. The three measuring components work alike: a trigger reads the chosen input form, checks
 * that both ends are there, reduces objects to their positions and stores the result in a variable
 * reference. When an input is missing, nothing is written and the variable keeps its earlier
 * value. The nearest-object search stands apart as static functions that return their result
 * directly.
 */
#include "toolkit/transforms/getset/measure_queries.h"

#include <limits>

#include "platform/core/reflect/type_builder.h"

namespace quorvel {

RIM_ENUM_NAMES(G_AddGetAngle::InputType, "InputType",
               ({{"Nothing", 0}, {"InputObjects", 1}, {"InputVector3", 2}}));
// Has the same registered name as the angle block's list, but option 2 is called InputValues here
// and InputVector3 there.
RIM_ENUM_NAMES(G_AddGetDistance::InputType, "InputType",
               ({{"Nothing", 0}, {"InputObjects", 1}, {"InputValues", 2}}));

RIM_REGISTER(G_AddGetAngle, rim::Component, "Quorvel.GetSet.G_AddGetAngle") {
    t.field("selectInputType", &G_AddGetAngle::selectInputType);
    t.field("fromObject", &G_AddGetAngle::fromObject);
    t.field("toObject", &G_AddGetAngle::toObject);
    t.field("fromTarget", &G_AddGetAngle::fromTarget);
    t.field("fromPosition", &G_AddGetAngle::fromPosition);
    t.field("toPosition", &G_AddGetAngle::toPosition);
    t.field("angle", &G_AddGetAngle::angle);
    t.op("OnTriggerGetAngle", &G_AddGetAngle::OnTriggerGetAngle);
}
RIM_REGISTER(G_AddGetDirection, rim::Component, "Quorvel.GetSet.G_AddGetDirection") {
    t.field("selectInputType", &G_AddGetDirection::selectInputType);
    t.field("fromObject", &G_AddGetDirection::fromObject);
    t.field("toObject", &G_AddGetDirection::toObject);
    t.field("fromPosition", &G_AddGetDirection::fromPosition);
    t.field("toPosition", &G_AddGetDirection::toPosition);
    t.field("direction", &G_AddGetDirection::direction);
    t.op("OnTriggerGetDistance", &G_AddGetDirection::OnTriggerGetDistance);
}
RIM_REGISTER(G_AddGetDistance, rim::Component, "Quorvel.GetSet.G_AddGetDistance") {
    t.field("selectInputType", &G_AddGetDistance::selectInputType);
    t.field("fromObject", &G_AddGetDistance::fromObject);
    t.field("toObject", &G_AddGetDistance::toObject);
    t.field("fromPosition", &G_AddGetDistance::fromPosition);
    t.field("toPosition", &G_AddGetDistance::toPosition);
    t.field("currentDistance", &G_AddGetDistance::currentDistance);
    t.op("OnTriggerGetCurrentDistance", &G_AddGetDistance::OnTriggerGetCurrentDistance);
}
// Nothing to describe: the component has only static functions, which are called from code.
RIM_REGISTER(G_AddGetNearestTarget, rim::Component, "Quorvel.GetSet.G_AddGetNearestTarget") {}

// ---- G_AddGetAngle ----

void G_AddGetAngle::OnTriggerGetAngle() {
    if (selectInputType == InputType::InputObjects) {
        rim::SceneObject* from = fromObject.get();
        rim::SceneObject* to = toObject.get();
        // Objects skip the isPresent test, so an object standing at the origin is measured like
        // any other.
        if (from && to) angle.SetValue(GetAngle(*from, *to));
    } else if (selectInputType == InputType::InputVector3) {
        rim::Vec3 from = fromPosition.Value(), to = toPosition.Value();
        // isPresent compares the squared length with 1e-10, so a vector shorter than about 0.00001
        // counts as missing.
        if (isPresent(from) && isPresent(to)) angle.SetValue(GetAngle(from, to, *fromTarget));
    }
}

// Uses the direction that points from `to` towards `from`. With `to` at the origin facing (0, 0,
// 1), a `from` at (0, 0, 5) gives 0 degrees, at (5, 0, 0) 90, and at (0, 0, -5) 180.
float G_AddGetAngle::GetAngle(const rim::SceneObject& from, const rim::SceneObject& to) const {
    return rim::Vec3::angle(GetDirection(from, to), to.transform().forward());
}

float G_AddGetAngle::GetAngle(rim::Vec3 from, rim::Vec3 to, const rim::SceneObject& facing) const {
    return rim::Vec3::angle(GetDirection(from, to), facing.transform().forward());
}

rim::Vec3 G_AddGetAngle::GetDirection(const rim::SceneObject& from,
                                      const rim::SceneObject& to) const {
    return GetDirection(from.transform().position(), to.transform().position());
}

rim::Vec3 G_AddGetAngle::GetDirection(rim::Vec3 from, rim::Vec3 to) const {
    // Runs opposite to G_AddGetDirection: from (3, 0, 0) and to (1, 0, 0) give (1, 0, 0) here and
    // (-1, 0, 0) there. Swapping the operands would turn each angle into 180 minus itself.
    return (from - to).normalized();
}

// ---- G_AddGetDirection ----

void G_AddGetDirection::OnTriggerGetDistance() {
    if (selectInputType == InputType::InputObjects) {
        rim::SceneObject* from = fromObject.get();
        rim::SceneObject* to = toObject.get();
        if (from && to) GetDirection(*from, *to);
    } else if (selectInputType == InputType::InputVector3) {
        rim::Vec3 from = fromPosition.Value(), to = toPosition.Value();
        if (isPresent(from) && isPresent(to)) GetDirection(from, to);
    }
}

void G_AddGetDirection::GetDirection(const rim::SceneObject& from, const rim::SceneObject& to) {
    GetDirection(from.transform().position(), to.transform().position());
}

void G_AddGetDirection::GetDirection(rim::Vec3 from, rim::Vec3 to) {
    // Points from the first position to the second at length 1, so the distance is lost: (1, 0, 0)
    // to (4, 0, 0) stores (1, 0, 0).
    direction.SetValue((to - from).normalized());
}

// ---- G_AddGetDistance ----

void G_AddGetDistance::OnTriggerGetCurrentDistance() {
    if (selectInputType == InputType::InputObjects) {
        rim::SceneObject* from = fromObject.get();
        rim::SceneObject* to = toObject.get();
        if (from && to) GetDistance(*from, *to);
    } else if (selectInputType == InputType::InputValues) {
        rim::Vec3 from = fromPosition.Value(), to = toPosition.Value();
        if (isPresent(from) && isPresent(to)) GetDistance(from, to);
    }
}

void G_AddGetDistance::GetDistance(const rim::SceneObject& from, const rim::SceneObject& to) {
    GetDistance(from.transform().position(), to.transform().position());
}

void G_AddGetDistance::GetDistance(rim::Vec3 from, rim::Vec3 to) {
    // Symmetric in its arguments: (1, 0, 0) and (4, 4, 0) store 5 in either order.
    currentDistance.SetValue(rim::Vec3::distance(from, to));
}

// ---- G_AddGetNearestTarget ----

namespace {
// One search for both container types; get(i) hands over the entry as a plain pointer, which may
// be null.
template <class Get>
rim::SceneObject* nearest(const rim::Transform& origing, size_t count, Get get) {
    const rim::Vec3 o = origing.position();
    rim::SceneObject* best = nullptr;
    // Starting at infinity lets the first active entry at a finite distance win without a special
    // case.
    float bestSqr = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < count; ++i) {
        rim::SceneObject* e = get(i);
        if (!e) continue;
        // Squared lengths order the same way as lengths and save a square root: distances 2 and 3
        // compare as 4 and 9.
        const float d = (e->transform().position() - o).sqrLength();
        // The strict comparison keeps the earlier of two equal entries. An inactive object must
        // not lower bestSqr, or it would shut out active ones farther away.
        if (d < bestSqr && e->activeInHierarchy()) {
            bestSqr = d;
            best = e;
        }
    }
    return best;
}
}  // namespace

rim::SceneObject* G_AddGetNearestTarget::GetNearestTarget(
    const rim::Transform& origing, const std::vector<rim::Ref<rim::SceneObject>>& list) {
    // The lambda captures the list by reference, which is fine because the search finishes before
    // this call returns.
    return nearest(origing, list.size(), [&](size_t i) { return list[i].get(); });
}

rim::SceneObject* G_AddGetNearestTarget::GetNearestTarget(const rim::Transform& origing,
                                                          std::span<rim::SceneObject* const> list) {
    return nearest(origing, list.size(), [&](size_t i) { return list[i]; });
}

}  // namespace quorvel
