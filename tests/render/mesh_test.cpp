/*
 * Checks the built-in primitive shapes, the rules a Mesh applies to its data, and how filters and
 * renderers use meshes. Triangles are listed clockwise as seen from the side they face, and the
 * normals must agree with that. Primitives made by createPrimitive share one mesh per type until a
 * filter asks for a mesh of its own to edit.
 */
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/testing/test_world.h"

namespace rim {
namespace {

TEST(Primitives, SizesAndOutwardFacingTriangles) {
    struct Case {
        PrimitiveType type;
        Vec3 size;
    } cases[] = {
        {PrimitiveType::Cube, {1, 1, 1}},     {PrimitiveType::Sphere, {1, 1, 1}},
        {PrimitiveType::Cylinder, {1, 2, 1}}, {PrimitiveType::Capsule, {1, 2, 1}},
        {PrimitiveType::Plane, {10, 0, 10}},  {PrimitiveType::Quad, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        auto mesh = primitiveMesh(c.type);
        const char* name = primitiveName(c.type);
        Vec3 size = mesh->bounds().size();
        EXPECT_NEAR(size.x, c.size.x, 1e-3f) << name;
        EXPECT_NEAR(size.y, c.size.y, 1e-3f) << name;
        EXPECT_NEAR(size.z, c.size.z, 1e-3f) << name;
        EXPECT_EQ(mesh->normals().size(), mesh->vertices().size()) << name;
        // Without this, an empty mesh would pass the winding check below with nothing looked at.
        ASSERT_FALSE(mesh->triangles().empty()) << name;
        const auto& v = mesh->vertices();
        const auto& n = mesh->normals();
        const auto& t = mesh->triangles();
        int inward = 0;
        for (size_t i = 0; i < t.size(); i += 3) {
            // The cross product of two edges points to the side from which the corners run
            // clockwise. It must lean the same way as the stored normal; a result of 0 or less,
            // which includes a triangle without area, counts as wrong.
            Vec3 face = Vec3::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            if (Vec3::dot(face, n[t[i]]) <= 0) ++inward;
        }
        EXPECT_EQ(inward, 0) << name;
    }
    EXPECT_EQ(primitiveMesh(PrimitiveType::Quad)->normals()[0], Vec3::back());
}

TEST(Primitives, NamesResolveIgnoringCase) {
    PrimitiveType t;
    ASSERT_TRUE(primitiveFromName("cube", t));
    EXPECT_EQ(t, PrimitiveType::Cube);
    // A name that is no primitive returns false, so a caller can go on to treat it as something
    // else, such as a file path.
    EXPECT_FALSE(primitiveFromName("models/car.glb", t));
}

TEST(Mesh, BadDataIsRefusedAndTheMeshKept) {
    LogCapture log;
    Mesh m("test");
    const Vec3 v[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // Vertices come first because triangle indices are checked against their count.
    m.setVertices(v);
    const int good[] = {0, 2, 1};
    ASSERT_TRUE(m.setTriangles(good));
    // Three vertices allow the indices 0 to 2, so 3 is refused. The next list is refused because
    // two indices don't make a triangle, and the two normals because there are three vertices.
    // Each refusal logs one error and leaves the good triangle in place.
    const int outside[] = {0, 1, 3};
    const int partial[] = {0, 1};
    EXPECT_FALSE(m.setTriangles(outside));
    EXPECT_FALSE(m.setTriangles(partial));
    const Vec3 twoNormals[] = {{0, 0, 1}, {0, 0, 1}};
    EXPECT_FALSE(m.setNormals(twoNormals));
    EXPECT_EQ(m.triangles(), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(log.errorCount(), 3u);
    EXPECT_TRUE(log.contains("triangle index 3 is outside the 3 vertices"));
}

TEST(Mesh, RecalculatedNormalsFaceTheClockwiseSide) {
    Mesh m;
    const Vec3 v[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};  // clockwise seen from -z
    m.setVertices(v);
    const int t[] = {0, 1, 2};
    m.setTriangles(t);
    // The edges are (0, 1, 0) and (1, 0, 0), and their cross product is (0, 0, -1), which is back.
    m.recalculateNormals();
    EXPECT_EQ(m.normals()[0], Vec3::back());
    uint64_t before = m.version();
    m.clear();
    // Clearing also counts as a change, so a version number remembered earlier no longer matches.
    EXPECT_GT(m.version(), before);
    EXPECT_EQ(m.vertexCount(), 0);
}

TEST(MeshFilter, EditingTheMeshLeavesTheSharedPrimitiveAlone) {
    testing::TestWorld w;
    SceneObject& a = createPrimitive(w.scene(), PrimitiveType::Cube);
    SceneObject& b = createPrimitive(w.scene(), PrimitiveType::Cube);
    auto* fa = a.getComponent<MeshFilter>();
    auto* fb = b.getComponent<MeshFilter>();
    ASSERT_EQ(fa->sharedMesh(), fb->sharedMesh());
    // The first mesh() call swaps the filter's shared mesh for a copy, so the edit reaches fa
    // alone. The other cube keeps its 24 vertices, four for each of six faces, which lets the
    // faces have separate normals.
    Mesh& own = fa->mesh();
    const Vec3 one[] = {{0, 0, 0}};
    own.setVertices(one);
    EXPECT_EQ(fb->sharedMesh()->vertexCount(), 24);
    EXPECT_EQ(fa->sharedMesh()->vertexCount(), 1);
    EXPECT_EQ(&fa->mesh(), &own);  // the copy is made once
}

TEST(MeshFilter, AFileNameOfAPrimitiveResolvesOnWake) {
    testing::TestWorld w;
    // The object must not be awake yet, as the name is turned into a mesh when activate() wakes
    // it.
    SceneObject& o = w.scene().createObject("box", true);
    auto* f = o.addComponent<MeshFilter>();
    // As a loader would set the field, before the object wakes.
    *static_cast<std::string*>(MeshFilter::staticType().findField("mesh")->at(f)) = "Sphere";
    w.runtime().activate({&o});
    ASSERT_NE(f->sharedMesh(), nullptr);
    EXPECT_EQ(f->sharedMesh()->name(), "Sphere");
}

TEST(MeshRenderer, BoundsFollowTheTransform) {
    testing::TestWorld w;
    SceneObject& o = createPrimitive(w.scene(), PrimitiveType::Cube);
    o.transform().setPosition({10, 0, 0});
    o.transform().setLocalScale({2, 4, 2});
    // The unit cube scaled by (2, 4, 2) gives the size directly, and the position moves the centre
    // to x = 10.
    Bounds b = o.getComponent<MeshRenderer>()->bounds();
    EXPECT_TRUE(approximately(b.center, {10, 0, 0}));
    EXPECT_TRUE(approximately(b.size(), {2, 4, 2}));
}

}  // namespace
}  // namespace rim
