#pragma once

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math/bounds.h"
#include "platform/render/camera.h"
#include "toolkit/core/variables/references.h"

namespace quorvel {

// Keeps every target in view with the main camera: moves to the centre of the box around
// them and zooms with their spread along x.
class G_AddCameraMultipleTargets : public rim::Component {
    RIM_OBJECT(G_AddCameraMultipleTargets)
public:
    enum class CameraProjection { Nothing = 0, Perspactive = 1, Orthographic = 2 };

    CameraProjection projection = CameraProjection::Nothing;
    std::vector<rim::Ref<rim::Transform>> targetList;
    Reference_Vector3 offset;
    Reference_Vector3 maxDistance;  // not read
    float moveSmooth = 0;           // times the frame time: the smoothing time
    Reference_Float minZoom;
    Reference_Float maxZoom;
    Reference_Float zoomLimiter;
    rim::Ref<rim::Camera> mainCamera;
    rim::Vec3 smoothVelocity;
    rim::Ref<rim::Transform> defaultTarget;
    rim::Vec3 lastCenterPoint;  // not read
    rim::Vec3 centerPoint;
    bool isCenterChanges = false;  // not read or written

    void onEnable() override;
    void lateUpdate() override;

    void OnRegisterAsTarget(rim::Transform* target);
    void OnRemoveAsTarget(rim::Transform* target);
    void SetAsDefaultTarget(rim::Transform* target);
    rim::Vec3 GetDefaultTargetPosition() const;
    // Both need at least one target.
    rim::Vec3 GetCenterPoint() const;
    float GetMaxDistance() const;
    // The zoom the spread asks for, between minZoom and maxZoom.
    float WantedZoom() const;
    void TriggerMoveCamera();
    void TriggerCameraZoom();

private:
    rim::Bounds targetBounds() const;
};

// Takes part in the scene's multi-target camera: as its default target, as a permanent
// target, or joining and leaving by distance from the default target.
class G_AddCameraTarget : public rim::Component {
    RIM_OBJECT(G_AddCameraTarget)
public:
    enum class TargetType { Nothing = 0, Normal = 1, Default = 2, Booth = 3 };

    TargetType selectTargetType = TargetType::Nothing;
    Reference_Float targetDistance;
    Reference_Float frequency;  // seconds between checks
    rim::Ref<G_AddCameraMultipleTargets> multipleTargets;

    void onEnable() override;
    void TriggerCheckDistance();
};

}  // namespace quorvel
