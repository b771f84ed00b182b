/*
 * Finds where a ray, or a sphere swept along it, first meets a Bullet shape. castShape moves the
 * ray into the shape's own frame, picks a solver by shape type and turns the resulting normal
 * back. A sweep is solved as a thin ray against a shape enlarged by the sphere's radius, so the
 * solvers for spheres, capsules and hulls serve both cases. Compound outlines are tested piece by
 * piece and the nearest hit wins. The solvers write the hit only on success.
 */
#include "platform/physics/shape_cast.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>

namespace rim::detail {

namespace {

// Below this a direction counts as parallel and is not divided by. castCapsule compares it with a
// squared length, so there it stands for a length of about 1e-6.
constexpr btScalar kParallel = 1e-12f;

// Held in the shape's frame. The direction must have unit length: distances along it are then real
// lengths, and castSphere's quadratic needs no leading coefficient.
struct Ray {
    btVector3 o, d;
    btScalar max;
};

// Keeps the nearer of two hits.
bool better(bool found, const ShapeHit& best, btScalar t) {
    return !found || t < best.distance;
}

// Slab test against the box of half extents `h` centred on `c`.
bool castBox(const Ray& r, const btVector3& c, const btVector3& h, ShapeHit& hit) {
    btVector3 o = r.o - c;
    btScalar enter = -BT_LARGE_FLOAT, exit = BT_LARGE_FLOAT;
    int axis = -1;
    // Enter is the latest entry into the three slabs and exit the earliest way out; the ray hits
    // only while enter stays at or before exit. From x = -5 along +x against half extents of 1,
    // the x slab gives 4 and 6, so the hit is at distance 4.
    for (int i = 0; i < 3; ++i) {
        if (btFabs(r.d[i]) < kParallel) {
            // A ray parallel to a slab never crosses its planes: it misses if it starts outside
            // and is not limited by this axis otherwise.
            if (o[i] < -h[i] || o[i] > h[i]) return false;
            continue;
        }
        btScalar t0 = (-h[i] - o[i]) / r.d[i], t1 = (h[i] - o[i]) / r.d[i];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            axis = i;
        }
        exit = std::min(exit, t1);
        if (enter > exit) return false;
    }
    // Behind, inside, or beyond reach.
    if (axis < 0 || enter < 0 || enter > r.max) return false;
    hit.distance = enter;
    hit.normal.setZero();
    // The face that was entered looks against the direction of travel.
    hit.normal[axis] = r.d[axis] > 0 ? -1 : 1;
    return true;
}

bool castSphere(const Ray& r, const btVector3& c, btScalar radius, ShapeHit& hit) {
    btVector3 m = r.o - c;
    btScalar b = m.dot(r.d);
    btScalar k = m.length2() - radius * radius;
    // Solves t² + 2bt + k = 0 for the first crossing. From x = -5 towards a sphere of radius 1 at
    // the origin, b is -5 and k is 24, so t = 5 - 1 = 4.
    if (k <= 0 || b > 0) return false;  // inside, or heading away
    btScalar disc = b * b - k;
    if (disc < 0) return false;
    btScalar t = -b - btSqrt(disc);
    if (t > r.max) return false;
    // t cannot be negative here except through rounding, which the clamp removes.
    hit.distance = std::max<btScalar>(t, 0);
    hit.normal = (m + r.d * t) / radius;
    return true;
}

// A capsule along `axis` through `c`: a segment of half length `half`, radius `radius`.
bool castCapsule(const Ray& r, const btVector3& c, int axis, btScalar half, btScalar radius,
                 ShapeHit& hit) {
    btVector3 o = r.o - c;
    btVector3 onAxis(0, 0, 0);
    // The nearest point of the core segment; closer to it than the radius means inside. This has
    // to be settled for the whole capsule first, as a start inside one part could still hit
    // another part from within.
    onAxis[axis] = std::clamp<btScalar>(o[axis], -half, half);
    if ((o - onAxis).length2() <= radius * radius) return false;  // starts inside
    bool found = false;
    btVector3 o2 = o, d2 = r.d;
    o2[axis] = 0;
    d2[axis] = 0;
    btScalar a = d2.length2();
    // The side is a circle test in the plane across the axis. The projected direction is shorter
    // than a unit, hence the division by a. A ray along the axis can only meet the ends.
    if (a > kParallel) {
        btScalar b = o2.dot(d2), k = o2.length2() - radius * radius;
        btScalar disc = b * b - a * k;
        if (disc >= 0) {
            btScalar t = (-b - btSqrt(disc)) / a;
            btScalar along = o[axis] + t * r.d[axis];
            // The side formula describes an endless cylinder, so hits past the segment's ends are
            // left to the caps.
            if (t >= 0 && t <= r.max && btFabs(along) <= half) {
                hit.distance = t;
                hit.normal = (o2 + d2 * t) / radius;
                found = true;
            }
        }
    }
    // Each end is tested as a full sphere. The half buried in the capsule does no harm, since a
    // ray from outside reaches the side or the other end sooner.
    for (btScalar end : {-half, half}) {
        btVector3 cap(0, 0, 0);
        cap[axis] = end;
        ShapeHit h;
        if (castSphere(Ray{o, r.d, r.max}, cap, radius, h) && better(found, hit, h.distance)) {
            hit = h;
            found = true;
        }
    }
    return found;
}

// The box thickened by a sphere: three boxes grown along one axis each and twelve edge
// capsules make up its rounded outline.
bool castRoundedBox(const Ray& r, const btVector3& h, btScalar radius, ShapeHit& hit) {
    btVector3 nearest(std::clamp<btScalar>(r.o.x(), -h.x(), h.x()),
                      std::clamp<btScalar>(r.o.y(), -h.y(), h.y()),
                      std::clamp<btScalar>(r.o.z(), -h.z(), h.z()));
    // Measured to the nearest point of the plain box. A start outside this outline is outside all
    // the pieces below, so their hits are true entries.
    if ((r.o - nearest).length2() <= radius * radius) return false;
    bool found = false;
    btVector3 zero(0, 0, 0);
    // Each box supplies one pair of flat faces. Growing all three axes at once would give square
    // corners, which reach farther than the radius.
    for (int axis = 0; axis < 3; ++axis) {
        btVector3 grown = h;
        grown[axis] += radius;
        ShapeHit s;
        if (castBox(r, zero, grown, s) && better(found, hit, s.distance)) {
            hit = s;
            found = true;
        }
    }
    for (int axis = 0; axis < 3; ++axis) {
        int u = (axis + 1) % 3, v = (axis + 2) % 3;
        // The two bits of corner choose the signs of u and v. For axis 0, corner 1 is the edge at
        // +y, -z. The capsules' round ends also cover the box's corners.
        for (int corner = 0; corner < 4; ++corner) {
            btVector3 c(0, 0, 0);
            c[u] = corner & 1 ? h[u] : -h[u];
            c[v] = corner & 2 ? h[v] : -h[v];
            ShapeHit s;
            if (castCapsule(r, c, axis, h[axis], radius, s) && better(found, hit, s.distance)) {
                hit = s;
                found = true;
            }
        }
    }
    return found;
}

// Clipping against the hull's face planes, pushed out by `grow`.
bool castHull(const Ray& r, const btConvexPolyhedron& hull, btScalar grow, ShapeHit& hit) {
    btScalar enter = -BT_LARGE_FLOAT, exit = BT_LARGE_FLOAT;
    btVector3 normal(0, 0, 0);
    for (int i = 0; i < hull.m_faces.size(); ++i) {
        const btScalar* p = hull.m_faces[i].m_plane;
        btVector3 n(p[0], p[1], p[2]);
        btScalar d = p[3];
        // The hull's centre must lie on the negative side of each plane. A flipped normal would
        // swap entry and exit.
        if (n.dot(hull.m_localCenter) + d > 0) {  // keep the normals pointing out
            n = -n;
            d = -d;
        }
        // Signed distance to the plane moved out by grow. For the face at x = -1 with grow 0.5 and
        // a start at x = -5, it is 4 - 0.5 = 3.5; heading straight at it, the rate is -1 and t is
        // 3.5.
        btScalar distance = n.dot(r.o) + d - grow;
        btScalar rate = n.dot(r.d);
        if (btFabs(rate) < kParallel) {
            if (distance > 0) return false;
            continue;
        }
        btScalar t = -distance / rate;
        // A negative rate means crossing inwards. The last plane crossed inwards is the face hit
        // and supplies the normal.
        if (rate < 0) {
            if (t > enter) {
                enter = t;
                normal = n;
            }
        } else {
            exit = std::min(exit, t);
        }
        if (enter > exit) return false;
    }
    // Also rejects a start inside, where the entry lies behind the origin, and a hull without
    // faces, where enter keeps its starting value.
    if (enter < 0 || enter > r.max) return false;
    hit.distance = enter;
    hit.normal = normal;
    return true;
}

}  // namespace

bool castShape(const btCollisionShape& shape, const btTransform& pose, const btVector3& origin,
               const btVector3& direction, btScalar maxDistance, btScalar radius, ShapeHit& hit) {
    const btMatrix3x3& basis = pose.getBasis();
    // The transpose inverts a pure rotation, so the pose must carry no scale. Lengths then stay
    // the same, and only the normal has to be turned back at the end.
    Ray r{pose.invXform(origin), basis.transpose() * direction, maxDistance};
    bool found = false;
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            btVector3 h = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
            found = radius > 0 ? castRoundedBox(r, h, radius, hit)
                               : castBox(r, btVector3(0, 0, 0), h, hit);
            break;
        }
        case SPHERE_SHAPE_PROXYTYPE:
            found = castSphere(r, btVector3(0, 0, 0),
                               static_cast<const btSphereShape&>(shape).getRadius() + radius, hit);
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            // The axis is read from the shape because Bullet's X, Y and Z capsules share one shape
            // type.
            found = castCapsule(r, btVector3(0, 0, 0), capsule.getUpAxis(), capsule.getHalfHeight(),
                                capsule.getRadius() + radius, hit);
            break;
        }
        case CONVEX_HULL_SHAPE_PROXYTYPE: {
            const auto& hull = static_cast<const btConvexHullShape&>(shape);
            // Bullet has face planes for a hull only once its polyhedral features have been
            // initialised. Without them the hull's bounding box stands in, which can report hits
            // earlier than the real surface.
            if (const btConvexPolyhedron* poly = hull.getConvexPolyhedron()) {
                found = castHull(r, *poly, hull.getMargin() + radius, hit);
            } else {
                btVector3 lo, hi;
                hull.getAabb(btTransform::getIdentity(), lo, hi);
                found = castBox(r, (lo + hi) * 0.5f,
                                (hi - lo) * 0.5f + btVector3(radius, radius, radius), hit);
            }
            break;
        }
        // Other shape types, compounds and meshes among them, count as a miss.
        default:
            return false;
    }
    if (found) hit.normal = basis * hit.normal;
    return found;
}

}  // namespace rim::detail
