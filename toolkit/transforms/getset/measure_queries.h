#pragma once

#include <span>
#include <vector>

#include "platform/core/engine.h"
#include "toolkit/core/variables/references.h"

namespace quorvel {

// Measuring blocks: each measures once per call. A vector input counts only when it is
// not (0, 0, 0), so a position exactly at the origin stands for a missing input.

class G_AddGetAngle : public rim::Component {
    RIM_OBJECT(G_AddGetAngle)
public:
    enum class InputType { Nothing = 0, InputObjects = 1, InputVector3 = 2 };

    InputType selectInputType = InputType::Nothing;
    rim::Ref<rim::SceneObject> fromObject;
    rim::Ref<rim::SceneObject> toObject;
    rim::Ref<rim::SceneObject> fromTarget;  // whose facing the vector form measures against
    Reference_Vector3 fromPosition;
    Reference_Vector3 toPosition;
    Reference_Float angle;  // degrees, 0 to 180

    void OnTriggerGetAngle();
    // How far `from` lies off `to`'s facing, in degrees.
    float GetAngle(const rim::SceneObject& from, const rim::SceneObject& to) const;
    // The angle of the direction to-to-from against `facing`'s forward axis.
    float GetAngle(rim::Vec3 from, rim::Vec3 to, const rim::SceneObject& facing) const;
    // Normalised from - to (zero for equal points).
    rim::Vec3 GetDirection(const rim::SceneObject& from, const rim::SceneObject& to) const;
    rim::Vec3 GetDirection(rim::Vec3 from, rim::Vec3 to) const;
};

class G_AddGetDirection : public rim::Component {
    RIM_OBJECT(G_AddGetDirection)
public:
    using InputType = G_AddGetAngle::InputType;

    InputType selectInputType = InputType::Nothing;
    rim::Ref<rim::SceneObject> fromObject;
    rim::Ref<rim::SceneObject> toObject;
    Reference_Vector3 fromPosition;
    Reference_Vector3 toPosition;
    Reference_Vector3 direction;

    // Measures the direction (the operation bears this name).
    void OnTriggerGetDistance();
    // direction := normalise(to - from).
    void GetDirection(const rim::SceneObject& from, const rim::SceneObject& to);
    void GetDirection(rim::Vec3 from, rim::Vec3 to);
};

class G_AddGetDistance : public rim::Component {
    RIM_OBJECT(G_AddGetDistance)
public:
    enum class InputType { Nothing = 0, InputObjects = 1, InputValues = 2 };

    InputType selectInputType = InputType::Nothing;
    rim::Ref<rim::SceneObject> fromObject;
    rim::Ref<rim::SceneObject> toObject;
    Reference_Vector3 fromPosition;
    Reference_Vector3 toPosition;
    Reference_Float currentDistance;

    void OnTriggerGetCurrentDistance();
    // currentDistance := the straight-line distance.
    void GetDistance(const rim::SceneObject& from, const rim::SceneObject& to);
    void GetDistance(rim::Vec3 from, rim::Vec3 to);
};

// The nearest active object of a set, for code that holds the set.
class G_AddGetNearestTarget : public rim::Component {
    RIM_OBJECT(G_AddGetNearestTarget)
public:
    // Among active entries the nearest to `origing` (the earliest of equals); null when
    // none is active. Missing entries are passed over.
    static rim::SceneObject* GetNearestTarget(const rim::Transform& origing,
                                              const std::vector<rim::Ref<rim::SceneObject>>& list);
    static rim::SceneObject* GetNearestTarget(const rim::Transform& origing,
                                              std::span<rim::SceneObject* const> list);
};

// True when a vector input counts as present.
inline bool isPresent(rim::Vec3 v) {
    return v.sqrLength() >= 1e-10f;
}

}  // namespace quorvel
