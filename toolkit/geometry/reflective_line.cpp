/*
 * Traces a bouncing ray segment by segment and writes the corners into a line renderer, moving a
 * detector object to the latest surface met. Each late tick either hides both objects or starts a
 * new trace through shoot(), which serves the ray and the sphere variant. The members ray and hit
 * carry the trace: cast() reads ray and fills hit, and shoot() then replaces ray with the
 * reflected one, so values needed from the old ray must be read before that.
 */
#include "toolkit/geometry/reflective_line.h"

#include "platform/core/reflect/type_builder.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"

namespace quorvel {

// The numbers repeat the enum's values in the header, so a change to one must be made in both.
RIM_ENUM_NAMES(G_AddReflectiveLine::RayCastType, "RayCastType",
               ({{"Nothing", 0}, {"RayCast", 1}, {"SphereCast", 2}}));

RIM_REGISTER(G_AddReflectiveLine, rim::Component, "Quorvel.Advanced.G_AddReflectiveLine") {
    t.field("isEnableGameplayMode", &G_AddReflectiveLine::isEnableGameplayMode);
    t.field("rayStartPoint", &G_AddReflectiveLine::rayStartPoint);
    t.field("lineStartPoint", &G_AddReflectiveLine::lineStartPoint);
    t.field("hiddenDetector", &G_AddReflectiveLine::hiddenDetector);
    t.field("isDrawLine", &G_AddReflectiveLine::isDrawLine);
    t.field("selectRayCastType", &G_AddReflectiveLine::selectRayCastType);
    t.field("shootingSphereRadius", &G_AddReflectiveLine::shootingSphereRadius);
    t.field("reflectiveLayers", &G_AddReflectiveLine::reflectiveLayers);
    t.field("blockLayers", &G_AddReflectiveLine::blockLayers);
    t.field("lineRenderer", &G_AddReflectiveLine::lineRenderer);
    t.field("reflectionCount", &G_AddReflectiveLine::reflectionCount);
    t.field("lineLength", &G_AddReflectiveLine::lineLength);
    t.hidden("direction", &G_AddReflectiveLine::direction);
    t.hidden("hitDistance", &G_AddReflectiveLine::hitDistance);
    t.op("ShootRayCast", &G_AddReflectiveLine::ShootRayCast);
    t.op("ShootSphereCast", &G_AddReflectiveLine::ShootSphereCast);
}

void G_AddReflectiveLine::lateUpdate() {
    // With both switches on and the type Nothing, neither branch below runs, so the line and the
    // detector stay as they were.
    if (!isDrawLine.Value() || !isEnableGameplayMode.Value()) {
        lineRenderer->setEnabled(false);
        hiddenDetector->setActive(false);
        return;
    }
    if (selectRayCastType == RayCastType::SphereCast)
        ShootSphereCast();
    else if (selectRayCastType == RayCastType::RayCast)
        ShootRayCast();
}

void G_AddReflectiveLine::ShootRayCast() {
    shoot(false);
}
void G_AddReflectiveLine::ShootSphereCast() {
    shoot(true);
}

bool G_AddReflectiveLine::cast(bool sphere, float reach, int32_t mask) {
    return sphere ? rim::Physics::sphereCast(ray, shootingSphereRadius, hit, reach, mask)
                  : rim::Physics::raycast(ray, hit, reach, mask);
}

void G_AddReflectiveLine::shoot(bool sphere) {
    rim::LineRenderer& line = *lineRenderer;
    rim::SceneObject& detector = *hiddenDetector;
    const rim::Transform& from = rayStartPoint->transform();
    const rim::Vec3 lineStart = lineStartPoint->transform().position();
    line.setEnabled(true);
    detector.setActive(true);
    ray = rim::Ray(from.position(), from.forward());
    // Drops the corners of the previous tick. The drawn line begins at lineStart while the cast
    // begins at rayStartPoint, so the two may lie apart, for example at a muzzle and an eye.
    line.setPositionCount(1);
    line.setPosition(0, lineStart);
    if (reflectionCount <= 0) return;
    float remaining = static_cast<float>(lineLength);
    // reflectionCount limits segments, not bounces: 3 allows three segments, which is four line
    // positions with the start.
    for (int step = 0; step < reflectionCount; ++step) {
        if (cast(sphere, remaining, blockLayers)) {
            // A blocker within reach ends the line, even behind a mirror.
            rim::Vec3 end = hit.point;
            // Moves from the contact point out along the normal to the sphere's centre, so the
            // line ends where the sphere stops and not on the surface.
            if (sphere)
                end = hit.point + hit.normal * shootingSphereRadius;
            else
                hitDistance = hit.distance;
            line.setPositionCount(line.positionCount() + 1);
            line.setPosition(line.positionCount() - 1, end);
            detector.transform().setPosition(end);
            return;
        }
        rim::Vec3 point;
        // This cast overwrites hit, which is why the blocker result had to be used up first.
        if (cast(sphere, remaining, reflectiveLayers)) {
            point = sphere ? hit.point - direction * shootingSphereRadius : hit.point;
            // The distance must be taken before ray is replaced, as it starts from the old origin.
            // With a lineLength of 10 and a mirror 4 away, 6 remain for the following segments.
            const float d = rim::Vec3::distance(ray.origin, point);
            // Reflection flips the part of the direction along the normal: a ray going down and
            // right onto a floor leaves up and right.
            ray = rim::Ray(hit.point, rim::Vec3::reflect(ray.direction, hit.normal));
            detector.transform().setPosition(point);
            remaining -= d;
        } else {
            // Nothing was met, so the segment uses the whole remaining length.
            point = ray.origin + ray.direction * remaining;
        }
        line.setPositionCount(line.positionCount() + 1);
        line.setPosition(line.positionCount() - 1, point);
    }
}

}  // namespace quorvel
