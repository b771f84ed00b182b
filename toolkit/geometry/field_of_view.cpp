/*
 * Searches for targets inside a viewing angle and draws the visible area as a mesh, as two
 * separate jobs. The search repeats on a timer set up in start() and adds to visibleTargets, which
 * keeps its entries until ClearVisibleTarget empties it. The drawing runs each late tick: it casts
 * rays by yaw, refines the places where neighbouring rays disagree, and turns the ray ends into a
 * triangle fan. Both jobs read the same radius, angle and blockMask, but the drawing does not use
 * the targets found.
 */
#include "toolkit/geometry/field_of_view.h"

#include <cmath>

#include "platform/core/reflect/type_builder.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"

namespace quorvel {

RIM_REGISTER(G_AddSetFieldOfView, rim::Component, "Quorvel.GetSet.G_AddSetFieldOfView") {
    t.field("targetMask", &G_AddSetFieldOfView::targetMask);
    t.field("blockMask", &G_AddSetFieldOfView::blockMask);
    t.field("viewEffectMaterial", &G_AddSetFieldOfView::viewEffectMaterial);
    t.field("searchingRepeatRete", &G_AddSetFieldOfView::searchingRepeatRete);
    t.field("viewRadius", &G_AddSetFieldOfView::viewRadius);
    t.field("viewAngle", &G_AddSetFieldOfView::viewAngle);
    t.field("effectResolution", &G_AddSetFieldOfView::effectResolution);
    t.field("edgeResolveIterations", &G_AddSetFieldOfView::edgeResolveIterations);
    t.field("edgeDistanceThreashold", &G_AddSetFieldOfView::edgeDistanceThreashold);
    t.hidden("currentTarget", &G_AddSetFieldOfView::currentTarget);
    t.hidden("viewMeshFilter", &G_AddSetFieldOfView::viewMeshFilter);
    t.hidden("viewMeshRenderer", &G_AddSetFieldOfView::viewMeshRenderer);
    t.hidden("visibleTargets", &G_AddSetFieldOfView::visibleTargets);
    t.op("FindVisibleTargets", &G_AddSetFieldOfView::FindVisibleTargets);
    t.op("DrawFieldOfView", &G_AddSetFieldOfView::DrawFieldOfView);
    t.op("ClearVisibleTarget", &G_AddSetFieldOfView::ClearVisibleTarget);
}

void G_AddSetFieldOfView::start() {
    rim::SceneObject& o = sceneObject();
    rim::MeshFilter* filter = o.getComponent<rim::MeshFilter>();
    if (!filter) filter = o.addComponent<rim::MeshFilter>();
    rim::MeshRenderer* renderer = o.getComponent<rim::MeshRenderer>();
    if (!renderer) renderer = o.addComponent<rim::MeshRenderer>();
    renderer->shadowCastingMode = rim::ShadowCastingMode::Off;
    renderer->receiveShadows = false;
    viewMeshFilter = filter;
    viewMeshRenderer = renderer;
    filter->setMesh(std::make_unique<rim::Mesh>("View Mesh"));
    // The filter takes ownership of the mesh, so this raw pointer is valid only while the filter
    // keeps that mesh. DrawFieldOfView does nothing until it is set.
    viewMesh = &filter->mesh();
    if (rim::Material* m = viewEffectMaterial.get()) renderer->setSharedMaterial(m);
    invokeRepeating("FindVisibleTargets", 0.0f, searchingRepeatRete);
}

bool G_AddSetFieldOfView::isListed(const rim::Transform& t) const {
    for (const auto& v : visibleTargets)
        if (v.get() == &t) return true;
    return false;
}

void G_AddSetFieldOfView::FindVisibleTargets() {
    const rim::Transform& self = transform();
    const rim::Vec3 origin = self.position();
    // The angle is measured from the forward direction to either side, so a viewAngle of 90
    // accepts targets less than 45 degrees off.
    const float halfAngle = viewAngle.Value() / 2;
    rim::Physics::overlapSphere(origin, viewRadius.Value(), overlaps_, targetMask);
    for (rim::Collider* c : overlaps_) {
        rim::Transform& t = c->transform();
        const rim::Vec3 toTarget = t.position() - origin;
        const rim::Vec3 d = toTarget.normalized();
        if (!(rim::Vec3::angle(self.forward(), d) < halfAngle)) continue;
        // The ray is only as long as the way to the target, so a blocker standing behind the
        // target does not hide it.
        if (rim::Physics::raycast(origin, d, toTarget.length(), blockMask)) continue;
        // A target seen before ends this pass.
        if (isListed(t)) return;
        visibleTargets.emplace_back(&t);
        // When one pass adds several targets, the last one added stays current.
        currentTarget = &t;
    }
}

rim::Vec3 G_AddSetFieldOfView::DirectionFromAngle(float angleInDegress, bool isAngleGlobal) const {
    if (!isAngleGlobal) angleInDegress += transform().eulerAngles().y;
    // Sine goes to x and cosine to z because yaw is counted from +z: 0 gives (0, 0, 1) and 90
    // gives (1, 0, 0).
    const float a = angleInDegress * rim::mathf::kDeg2Rad;
    return {std::sin(a), 0, std::cos(a)};
}

ViewCastInfo G_AddSetFieldOfView::ViewCast(float globalAngle) const {
    const rim::Vec3 dir = DirectionFromAngle(globalAngle, true);
    const rim::Vec3 origin = transform().position();
    const float radius = viewRadius.Value();
    rim::RaycastHit hit;
    if (rim::Physics::raycast(origin, dir, hit, radius, blockMask))
        return {true, hit.point, hit.distance, globalAngle};
    // A miss still yields an end point, at full radius, so open directions fill the fan out to its
    // rim.
    return {false, origin + dir * radius, radius, globalAngle};
}

EdgeInfo G_AddSetFieldOfView::FindEdge(const ViewCastInfo& minViewCast,
                                       const ViewCastInfo& maxViewCast) const {
    float lo = minViewCast.angle, hi = maxViewCast.angle;
    EdgeInfo edge;
    // Halves the yaw interval around an edge on each pass. Between 10 and 14 the first probe is
    // 12; if it matches the near ray the interval becomes 12 to 14 and the next probe is 13. A
    // side that no probe lands on keeps its zero point, which the caller reads as no point.
    for (int i = 0; i < edgeResolveIterations; ++i) {
        const float m = (lo + hi) / 2;
        const ViewCastInfo c = ViewCast(m);
        // Probes are compared with the original near ray, not with the latest probe, so small
        // distance changes cannot add up and drift across the edge.
        const bool sameSide =
            c.hit == minViewCast.hit &&
            std::fabs(minViewCast.distance - c.distance) <= edgeDistanceThreashold;
        if (sameSide) {
            lo = m;
            edge.pointA = c.point;
        } else {
            hi = m;
            edge.pointB = c.point;
        }
    }
    return edge;
}

void G_AddSetFieldOfView::DrawFieldOfView() {
    const float angle = viewAngle.Value();
    // effectResolution is rays per degree: an angle of 90 at 0.5 gives 45 rays, 2 degrees apart,
    // the first at 45 degrees to the left of the object's own yaw.
    const int n = static_cast<int>(std::lround(angle * effectResolution));
    // Without a ray the mesh keeps what it had.
    if (n <= 0 || !viewMesh) return;
    const float step = angle / static_cast<float>(n);
    const float ownYaw = transform().eulerAngles().y;
    const rim::Vec3 zero;
    points_.clear();
    ViewCastInfo previous;
    for (int i = 0; i < n; ++i) {
        const ViewCastInfo c = ViewCast(ownYaw - angle / 2 + step * static_cast<float>(i));
        if (i > 0) {
            // Two misses never count as an edge, since both end at the radius. Two hits do when
            // their distances differ by more than the threshold, as when one obstacle stands in
            // front of another.
            const bool edge = previous.hit != c.hit ||
                              (previous.hit && c.hit &&
                               std::fabs(previous.distance - c.distance) > edgeDistanceThreashold);
            if (edge) {
                // The edge points go in before the current ray's end, pointA first, because the
                // fan needs its points in order of rising yaw.
                const EdgeInfo e = FindEdge(previous, c);
                if (!(e.pointA == zero)) points_.push_back(e.pointA);
                if (!(e.pointB == zero)) points_.push_back(e.pointB);
            }
        }
        points_.push_back(c.point);
        previous = c;
    }

    // Ray ends are world positions while mesh vertices are local to this object. Vertex 0 is the
    // local origin, the tip shared by all triangles.
    const rim::Mat4 toLocal = transform().worldToLocalMatrix();
    vertices_.resize(points_.size() + 1);
    vertices_[0] = zero;
    for (size_t k = 0; k < points_.size(); ++k)
        vertices_[k + 1] = toLocal.multiplyPoint3x4(points_[k]);
    triangles_.clear();
    // Neighbouring points form one triangle with the tip, so 4 points give (0,1,2), (0,2,3) and
    // (0,3,4). A single point gives no triangle.
    for (int k = 0; k + 2 <= static_cast<int>(points_.size()); ++k) {
        triangles_.push_back(0);
        triangles_.push_back(k + 1);
        triangles_.push_back(k + 2);
    }
    // Clearing first keeps old triangle indices from pointing past the end of a shorter vertex
    // list.
    viewMesh->clear();
    viewMesh->setVertices(vertices_);
    viewMesh->setTriangles(triangles_);
    viewMesh->recalculateNormals();
}

void G_AddSetFieldOfView::ClearVisibleTarget() {
    visibleTargets.clear();
    currentTarget = nullptr;
}

// Needs a current target: there is none before the first find or after ClearVisibleTarget.
rim::SceneObject* G_AddSetFieldOfView::GetVisibleTarget() const {
    return &currentTarget.require()->sceneObject();
}

}  // namespace quorvel
