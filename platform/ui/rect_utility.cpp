/*
 * Answers where a screen point falls on a widget by casting a ray at the plane of its rectangle.
 * The three tests build on each other: the world hit is turned into a local point, and that is
 * compared with the rectangle's bounds. A false result leaves the output argument unwritten.
 */
#include "platform/ui/rect_utility.h"

#include <cmath>

#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"

namespace rim::RectUtility {

namespace {

Ray rayThrough(Vec2 screen, const Camera* camera) {
    if (camera) return camera->screenPointToRay(screen);
    // Without a camera the ray runs straight along z, so the screen point (300, 200) meets an
    // unrotated rectangle at z 0 in (300, 200, 0).
    return Ray(Vec3(screen.x, screen.y, -10000.0f), Vec3::forward());
}

}  // namespace

bool screenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screen,
                                        const Camera* camera, Vec3& world) {
    const Transform& tr = rect.transform();
    Vec3 scale = tr.lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return false;  // collapsed: nothing to hit
    Vec3 normal = tr.rotation() * Vec3::back();
    Ray ray = rayThrough(screen, camera);
    float denom = Vec3::dot(ray.direction, normal);
    if (std::fabs(denom) < 1e-6f) return false;
    // The normal appears above and below the division, so its sign cancels and a rectangle can be
    // hit from either face.
    float t = Vec3::dot(tr.position() - ray.origin, normal) / denom;
    world = ray.getPoint(t);
    return true;
}

bool screenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen,
                                        const Camera* camera, Vec2& local) {
    Vec3 world;
    if (!screenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    local = rect.transform().inverseTransformPoint(world).xy();
    return true;
}

bool rectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen, const Camera* camera) {
    Vec2 local;
    if (!screenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
    Rect r = rect.rect();
    // Edges count on both sides, so adjacent widgets leave no gap.
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y &&
           local.y <= r.y + r.height;
}

Vec2 worldToScreenPoint(const Camera* camera, Vec3 world) {
    if (!camera) return world.xy();
    return camera->worldToScreenPoint(world).xy();
}

}  // namespace rim::RectUtility
