/*
 * Builds the built-in shapes as meshes and offers them by type or name, as new copies, as shared
 * cached meshes or as ready scene objects. Each shape function fills a Builder with vertices and
 * index triples, using band, cap and sphereZone for the round ones, and finish turns the result
 * into a Mesh. The Builder corrects triangle winding from the normals, so the shape code only has
 * to supply correct normals and corners in order around each quad.
 */
#include "platform/render/primitives.h"

#include <array>
#include <cctype>
#include <cmath>
#include <vector>

#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"

namespace rim {

namespace {

constexpr int kSegments = 24;  // around the y axis
constexpr int kRings = 16;     // pole to pole on a sphere

// Collects vertices and triangles; triangles are turned to face their vertices' normals.
struct Builder {
    // Parallel arrays: one index names the same vertex in all three, which is why vertex() appends
    // to each. t holds three such indices per triangle.
    std::vector<Vec3> v, n;
    std::vector<Vec2> uv;
    std::vector<int> t;

    int vertex(Vec3 p, Vec3 normal, Vec2 texcoord) {
        v.push_back(p);
        n.push_back(normal.normalized());
        uv.push_back(texcoord);
        return static_cast<int>(v.size()) - 1;
    }
    // Callers may pass corners in either winding. For (0,0,0), (1,0,0), (0,0,1) the cross product
    // points down; with upward normals the dot product is negative, and swapping b and c turns the
    // face up.
    void triangle(int a, int b, int c) {
        Vec3 face = Vec3::cross(v[b] - v[a], v[c] - v[a]);
        if (face.sqrLength() < 1e-14f) return;  // degenerate (at a pole)
        if (Vec3::dot(face, n[a] + n[b] + n[c]) < 0.0f) std::swap(b, c);
        t.insert(t.end(), {a, b, c});
    }
    // The corners must follow the outline, because the split runs along a-c; a crossed order would
    // give overlapping halves.
    void quad(int a, int b, int c, int d) {  // a-b-c-d around the quad
        triangle(a, b, c);
        triangle(a, c, d);
    }
    std::unique_ptr<Mesh> finish(const char* name) {
        auto m = std::make_unique<Mesh>(name);
        m->setVertices(v);
        m->setNormals(n);
        m->setUV(uv);
        m->setTriangles(t);
        return m;
    }
};

// Each face gets four vertices of its own, 24 in all, because a shared corner could carry only one
// normal and the edges would look rounded.
std::unique_ptr<Mesh> cube() {
    Builder b;
    const Vec3 normals[6] = {Vec3::right(), Vec3::left(),    Vec3::up(),
                             Vec3::down(),  Vec3::forward(), Vec3::back()};
    for (Vec3 nrm : normals) {
        // Two axes across the face.
        Vec3 u = std::fabs(nrm.y) > 0.5f ? Vec3::right() : Vec3::up();
        // u is chosen so that it is not parallel to the normal, which would make this product
        // zero. For the top face u is +x and w comes out as -z.
        Vec3 w = Vec3::cross(nrm, u);
        Vec3 c = nrm * 0.5f;
        int i0 = b.vertex(c - u * 0.5f - w * 0.5f, nrm, {0, 0});
        int i1 = b.vertex(c + u * 0.5f - w * 0.5f, nrm, {1, 0});
        int i2 = b.vertex(c + u * 0.5f + w * 0.5f, nrm, {1, 1});
        int i3 = b.vertex(c - u * 0.5f + w * 0.5f, nrm, {0, 1});
        b.quad(i0, i1, i2, i3);
    }
    return b.finish("Cube");
}

// Angle 0 lies on +x and a quarter turn on +z.
Vec3 ringPoint(float angle, float radius, float y) {
    return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

// A band of the surface of revolution between two profiles (radius, y, normal).
void band(Builder& b, float r0, float y0, Vec3 (*normalAt)(float, float, float), float r1, float y1,
          float v0, float v1) {
    // Each ring has kSegments + 1 vertices. The last repeats the first position with u = 1 instead
    // of 0, so the texture does not run backwards across the closing segment.
    std::vector<int> lo, hi;
    for (int s = 0; s <= kSegments; ++s) {
        float a = 2.0f * mathf::kPi * static_cast<float>(s) / kSegments;
        float u = static_cast<float>(s) / kSegments;
        lo.push_back(b.vertex(ringPoint(a, r0, y0), normalAt(a, r0, y0), {u, v0}));
        hi.push_back(b.vertex(ringPoint(a, r1, y1), normalAt(a, r1, y1), {u, v1}));
    }
    for (int s = 0; s < kSegments; ++s) b.quad(lo[s], lo[s + 1], hi[s + 1], hi[s]);
}

// Has the signature band expects; radius and height do not matter on a vertical wall.
Vec3 sideNormal(float a, float, float) {
    return {std::cos(a), 0, std::sin(a)};
}

// The rim gets vertices separate from the wall's, since its normals point along the axis and its
// texture coordinates map the disc to a circle. Both caps use the same corner order and rely on
// triangle() to flip where needed.
void cap(Builder& b, float y, float radius, Vec3 normal) {
    int centre = b.vertex({0, y, 0}, normal, {0.5f, 0.5f});
    std::vector<int> ring;
    for (int s = 0; s <= kSegments; ++s) {
        float a = 2.0f * mathf::kPi * static_cast<float>(s) / kSegments;
        ring.push_back(b.vertex(ringPoint(a, radius, y), normal,
                                {0.5f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f}));
    }
    for (int s = 0; s < kSegments; ++s) b.triangle(centre, ring[s], ring[s + 1]);
}

// Rings of a sphere of `radius` from latitude lat0 to lat1 (radians, -pi/2 south pole),
// centred at y = centreY.
void sphereZone(Builder& b, float radius, float centreY, float lat0, float lat1, int rings,
                float v0, float v1) {
    // Holds the previous row's indices; it is empty on the first pass, which therefore adds no
    // faces.
    std::vector<int> prev;
    for (int r = 0; r <= rings; ++r) {
        float lat = lat0 + (lat1 - lat0) * static_cast<float>(r) / rings;
        float v = v0 + (v1 - v0) * static_cast<float>(r) / rings;
        std::vector<int> row;
        for (int s = 0; s <= kSegments; ++s) {
            float a = 2.0f * mathf::kPi * static_cast<float>(s) / kSegments;
            Vec3 nrm(std::cos(lat) * std::cos(a), std::sin(lat), std::cos(lat) * std::sin(a));
            row.push_back(b.vertex(nrm * radius + Vec3(0, centreY, 0), nrm,
                                   {static_cast<float>(s) / kSegments, v}));
        }
        // At a pole a whole row shares one point, so one half of each quad collapses and is
        // dropped by the Builder.
        if (!prev.empty())
            for (int s = 0; s < kSegments; ++s) b.quad(prev[s], prev[s + 1], row[s + 1], row[s]);
        prev = std::move(row);
    }
}

std::unique_ptr<Mesh> sphere() {
    Builder b;
    sphereZone(b, 0.5f, 0, -mathf::kPi / 2, mathf::kPi / 2, kRings, 0, 1);
    return b.finish("Sphere");
}

std::unique_ptr<Mesh> cylinder() {
    Builder b;
    band(b, 0.5f, -1.0f, sideNormal, 0.5f, 1.0f, 0, 1);
    cap(b, 1.0f, 0.5f, Vec3::up());
    cap(b, -1.0f, 0.5f, Vec3::down());
    return b.finish("Cylinder");
}

// The wall spans y -0.5 to 0.5 and each half sphere adds 0.5, giving the height of 2. The v ranges
// 0 to 0.25, 0.25 to 0.75 and 0.75 to 1 meet at the joins.
std::unique_ptr<Mesh> capsule() {
    Builder b;
    band(b, 0.5f, -0.5f, sideNormal, 0.5f, 0.5f, 0.25f, 0.75f);
    sphereZone(b, 0.5f, 0.5f, 0, mathf::kPi / 2, kRings / 2, 0.75f, 1);
    sphereZone(b, 0.5f, -0.5f, -mathf::kPi / 2, 0, kRings / 2, 0, 0.25f);
    return b.finish("Capsule");
}

std::unique_ptr<Mesh> plane() {
    Builder b;
    constexpr int n = 10;
    for (int z = 0; z <= n; ++z)
        for (int x = 0; x <= n; ++x)
            b.vertex({static_cast<float>(x) - 5.0f, 0, static_cast<float>(z) - 5.0f}, Vec3::up(),
                     {static_cast<float>(x) / n, static_cast<float>(z) / n});
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            // Vertices were added row by row along x, n + 1 to a row. For x = 2, z = 1 the index
            // is 13 and the corners are 13, 14, 25 and 24.
            int i = z * (n + 1) + x;
            b.quad(i, i + 1, i + n + 2, i + n + 1);
        }
    return b.finish("Plane");
}

std::unique_ptr<Mesh> quad() {
    Builder b;
    int i0 = b.vertex({-0.5f, -0.5f, 0}, Vec3::back(), {0, 0});
    int i1 = b.vertex({0.5f, -0.5f, 0}, Vec3::back(), {1, 0});
    int i2 = b.vertex({0.5f, 0.5f, 0}, Vec3::back(), {1, 1});
    int i3 = b.vertex({-0.5f, 0.5f, 0}, Vec3::back(), {0, 1});
    b.quad(i0, i1, i2, i3);
    return b.finish("Quad");
}

// The order must match the PrimitiveType values, since names are looked up by value and values are
// derived from positions.
constexpr std::array<const char*, 6> kNames = {"Sphere", "Capsule", "Cylinder",
                                               "Cube",   "Plane",   "Quad"};

}  // namespace

// The type must be a declared value, as it indexes the table directly.
const char* primitiveName(PrimitiveType type) {
    return kNames[static_cast<size_t>(type)];
}

// out is written only on a match, so a caller's default survives an unknown name.
bool primitiveFromName(std::string_view name, PrimitiveType& out) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        std::string_view n = kNames[i];
        if (n.size() != name.size()) continue;
        bool same = true;
        // The casts matter because tolower is undefined for negative char values.
        for (size_t k = 0; k < n.size() && same; ++k)
            same = std::tolower(static_cast<unsigned char>(n[k])) ==
                   std::tolower(static_cast<unsigned char>(name[k]));
        if (same) {
            out = static_cast<PrimitiveType>(i);
            return true;
        }
    }
    return false;
}

std::unique_ptr<Mesh> makePrimitiveMesh(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere:
            return sphere();
        case PrimitiveType::Capsule:
            return capsule();
        case PrimitiveType::Cylinder:
            return cylinder();
        case PrimitiveType::Cube:
            return cube();
        case PrimitiveType::Plane:
            return plane();
        case PrimitiveType::Quad:
            return quad();
    }
    // Reached only by a value outside the enumerators.
    return cube();
}

// Built on first request and then held by the cache for the rest of the program.
std::shared_ptr<const Mesh> primitiveMesh(PrimitiveType type) {
    static std::array<std::shared_ptr<const Mesh>, 6> cache;
    auto& slot = cache[static_cast<size_t>(type)];
    if (!slot) slot = makePrimitiveMesh(type);
    return slot;
}

SceneObject& createPrimitive(Scene& scene, PrimitiveType type) {
    SceneObject& o = scene.createObject(primitiveName(type));
    // Both components go on the same object because MeshRenderer::bounds looks for the filter
    // there.
    o.addComponent<MeshFilter>()->setPrimitive(type);
    o.addComponent<MeshRenderer>();
    return o;
}

}  // namespace rim
