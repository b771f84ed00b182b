#include "platform/render/models.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/math.h"

namespace {

const char* kModels[] = {"Model/CarBody", "Model/CarGlass", "Model/CarTrim", "Model/CarLights",
                         "Model/VanBody", "Model/VanGlass", "Model/Wreck",   "Model/Tyre",
                         "Model/Rim",     "Model/Cash",     "Model/Ramp",    "Model/Disc"};

// Every face must point away from the model's middle (convex parts) and carry its colour;
// the drawn size stays where the prefabs expect it.
TEST(ModelsTest, EveryModelIsMadeOnceWithOutwardFlatFaces) {
    for (const char* name : kModels) {
        SCOPED_TRACE(name);
        auto mesh = rim::modelMesh(name);
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh, rim::modelMesh(name)) << "made twice";
        ASSERT_FALSE(mesh->triangles().empty());
        EXPECT_EQ(mesh->colors().size(), mesh->vertices().size());
        EXPECT_EQ(mesh->normals().size(), mesh->vertices().size());
        const auto& v = mesh->vertices();
        const auto& n = mesh->normals();
        const auto& t = mesh->triangles();
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            rim::Vec3 face = rim::Vec3::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            ASSERT_GT(rim::Vec3::dot(face, n[t[i]]), 0.0f) << "triangle " << i / 3;
        }
    }
}

TEST(ModelsTest, SizesMatchWhatTheyStandIn) {
    struct Case {
        const char* name;
        rim::Vec3 size;
    } cases[] = {
        {"Model/CarBody", {2, 1.17f, 4}},   // 2 wide, 4 long, from y 0.45
        {"Model/Tyre", {1, 1.9f, 1}},       // like the Cylinder primitive, a tread proud
        {"Model/Ramp", {1.06f, 1.12f, 1}},  // the unit cube, rails on top and at its edges
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rim::Vec3 size = rim::modelMesh(c.name)->bounds().size();
        EXPECT_NEAR(size.x, c.size.x, 0.05f);
        EXPECT_NEAR(size.y, c.size.y, 0.05f);
        EXPECT_NEAR(size.z, c.size.z, 0.05f);
    }
}

TEST(ModelsTest, AnUnknownNameGivesNoMesh) {
    EXPECT_EQ(rim::modelMesh("Model/Spaceship"), nullptr);
    EXPECT_EQ(rim::modelMesh("Cube"), nullptr);  // primitives are not models
}

}  // namespace
