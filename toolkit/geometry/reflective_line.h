#pragma once

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/physics/physics_types.h"
#include "toolkit/core/variables/references.h"

namespace rim {
class LineRenderer;
}

namespace quorvel {

// An aiming line that bounces off reflective surfaces and stops at blocking ones, traced
// every late tick from rayStartPoint's forward direction while both switches read true.
class G_AddReflectiveLine : public rim::Component {
    RIM_OBJECT(G_AddReflectiveLine)
public:
    enum class RayCastType { Nothing = 0, RayCast = 1, SphereCast = 2 };

    Reference_Boolean isEnableGameplayMode;
    rim::Ref<rim::SceneObject> rayStartPoint;
    rim::Ref<rim::SceneObject> lineStartPoint;
    rim::Ref<rim::SceneObject> hiddenDetector;
    Reference_Boolean isDrawLine;
    RayCastType selectRayCastType = RayCastType::Nothing;
    float shootingSphereRadius = 0;
    int32_t reflectiveLayers = 0;
    int32_t blockLayers = 0;
    rim::Ref<rim::LineRenderer> lineRenderer;
    int reflectionCount = 0;
    int lineLength = 0;
    rim::Ray ray;
    rim::RaycastHit hit;
    rim::Vec3 direction;  // never written: the sphere variant's offset stays zero
    float hitDistance = 0;

    void lateUpdate() override;
    void ShootRayCast();
    void ShootSphereCast();

private:
    // One cast of the current segment, by ray or by sphere.
    bool cast(bool sphere, float reach, int32_t mask);
    void shoot(bool sphere);
};

}  // namespace quorvel
