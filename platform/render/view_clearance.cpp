/*
 * Tests whether a box hides a followed object from the camera, and gathers layer bits up a parent
 * chain. blocks() checks the distance to the eye first, then runs four sight lines through
 * segmentHitsBox. No state is kept between calls.
 */
#include "platform/render/view_clearance.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/core/transform.h"

namespace rim {

int lineageLayers(const SceneObject& o) {
    int mask = 0;
    for (const Transform* t = &o.transform(); t; t = t->parent())
        mask |= 1 << t->sceneObject().layer();
    return mask;
}

bool segmentHitsBox(Vec3 a, Vec3 b, const Bounds& box) {
    const Vec3 lo = box.min(), hi = box.max();
    const float from[3] = {a.x, a.y, a.z}, to[3] = {b.x, b.y, b.z};
    const float min[3] = {lo.x, lo.y, lo.z}, max[3] = {hi.x, hi.y, hi.z};
    // t0..t1 is the stretch of the segment inside the slabs tested so far; once it is empty the
    // box is missed. Touching a face counts as a hit.
    float t0 = 0, t1 = 1;
    for (int k = 0; k < 3; ++k) {
        float d = to[k] - from[k];
        // Nearly parallel to this slab: dividing by d would blow up, so only the position decides.
        if (std::fabs(d) < 1e-9f) {
            if (from[k] < min[k] || from[k] > max[k]) return false;
            continue;
        }
        float ta = (min[k] - from[k]) / d, tb = (max[k] - from[k]) / d;
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    return true;
}

bool ViewClearance::blocks(const Bounds& box) const {
    // The eye clamped into the box; an eye inside gives distance 0 and blocks.
    Vec3 nearest = Vec3::max(box.min(), Vec3::min(eye, box.max()));
    if ((nearest - eye).sqrLength() <= lensReach * lensReach) return true;
    const Vec3 c = focus.center, e = focus.extents;
    const Vec3 targets[4] = {c, c + Vec3{0, e.y, 0}, c + Vec3{e.x, 0, 0}, c - Vec3{e.x, 0, 0}};
    for (const Vec3& t : targets)
        if (segmentHitsBox(eye, t, box)) return true;
    return false;
}

}  // namespace rim
