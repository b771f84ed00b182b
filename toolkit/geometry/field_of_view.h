#pragma once

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "toolkit/core/variables/references.h"

namespace rim {
class Collider;
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace rim

namespace quorvel {

// One sight ray: whether it met a blocker, where it ended, how long it was, its yaw.
struct ViewCastInfo {
    bool hit = false;
    rim::Vec3 point;
    float distance = 0;
    float angle = 0;

    ViewCastInfo() = default;
    ViewCastInfo(bool hit_, rim::Vec3 point_, float distance_, float angle_)
        : hit(hit_), point(point_), distance(distance_), angle(angle_) {}
};

// The last ray end on the near side of an obstacle's edge and the first on the far side.
struct EdgeInfo {
    rim::Vec3 pointA;
    rim::Vec3 pointB;
};

// A horizontal cone of sight: finds targets of targetMask that no blocker hides, at its own
// rate, and draws the visible area as a fan mesh every late tick. Yaw 0 looks along +z.
class G_AddSetFieldOfView : public rim::Component {
    RIM_OBJECT(G_AddSetFieldOfView)
public:
    int32_t targetMask = 0;
    int32_t blockMask = 0;
    rim::Ref<rim::Material> viewEffectMaterial;
    float searchingRepeatRete = 0.2f;
    Reference_Float viewRadius;
    Reference_Float viewAngle;
    float effectResolution = 0;
    int edgeResolveIterations = 0;
    float edgeDistanceThreashold = 0;
    rim::Ref<rim::Transform> currentTarget;
    rim::Ref<rim::MeshFilter> viewMeshFilter;
    rim::Mesh* viewMesh = nullptr;  // the filter's own mesh, named "View Mesh"
    rim::Ref<rim::MeshRenderer> viewMeshRenderer;
    std::vector<rim::Ref<rim::Transform>> visibleTargets;

    void start() override;
    void lateUpdate() override { DrawFieldOfView(); }

    void FindVisibleTargets();
    void DrawFieldOfView();
    ViewCastInfo ViewCast(float globalAngle) const;
    EdgeInfo FindEdge(const ViewCastInfo& minViewCast, const ViewCastInfo& maxViewCast) const;
    rim::Vec3 DirectionFromAngle(float angleInDegress, bool isAngleGlobal) const;
    void ClearVisibleTarget();
    rim::SceneObject* GetVisibleTarget() const;
    std::vector<rim::Ref<rim::Transform>>& GetVisibleTargets() { return visibleTargets; }

private:
    bool isListed(const rim::Transform& t) const;

    // Kept between rebuilds so that a steady fan allocates nothing.
    std::vector<rim::Collider*> overlaps_;
    std::vector<rim::Vec3> points_;
    std::vector<rim::Vec3> vertices_;
    std::vector<int> triangles_;
};

}  // namespace quorvel
