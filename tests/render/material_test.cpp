/*
 * Checks where a renderer gets its colour from and who sees a change to it. A shared material is
 * seen by the renderers that use it, a renderer's own material by that one alone, and a property
 * block overrides the material for one renderer without touching it. Line renderer points are
 * checked as well.
 */
#include <gtest/gtest.h>

#include "platform/core/errors.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/testing/test_world.h"

namespace rim {
namespace {

TEST(Material, SharedChangesReachEveryRendererButInstancesStayApart) {
    testing::TestWorld w;
    Material shared;
    shared.color = Color::red();
    auto& r1 = w.make<MeshRenderer>("a");
    auto& r2 = w.make<MeshRenderer>("b");
    r1.setSharedMaterial(&shared);
    r2.setSharedMaterial(&shared);
    // Setting \"_Color\" by name and writing the color field change the same value, as the last
    // check on shared.color shows.
    shared.setColor("_Color", Color::green());
    EXPECT_EQ(r1.drawColor(), Color::green());
    EXPECT_EQ(r2.drawColor(), Color::green());

    // The first material() call gives r1 a copy and makes it r1's shared material too, so from
    // here on r1 no longer follows the shared one. Later calls return the same copy.
    Material& own = r1.material();
    own.color = Color::blue();
    EXPECT_EQ(&r1.material(), &own);
    EXPECT_EQ(r1.sharedMaterial(), &own);
    EXPECT_EQ(r2.drawColor(), Color::green());
    EXPECT_EQ(shared.color, Color::green());
}

TEST(Material, NamedPropertiesDefaultToNothing) {
    Material m;
    m.setColor("_EmissionColor", Color::white());
    m.setFloat("_Glossiness", 0.3f);
    EXPECT_TRUE(m.hasColor("_EmissionColor"));
    EXPECT_FALSE(m.hasColor("_Other"));
    // A colour or number that was not set reads as clear or 0 without an error, so hasColor is
    // what tells a missing colour from one set to clear.
    EXPECT_EQ(m.getColor("_Other"), Color::clear());
    EXPECT_FLOAT_EQ(m.getFloat("_Glossiness"), 0.3f);
    EXPECT_FLOAT_EQ(m.getFloat("_Missing"), 0.0f);
}

TEST(PropertyBlock, ColourOverridesTheMaterialForOneRenderer) {
    testing::TestWorld w;
    Material shared;
    shared.color = Color::gray();
    auto& r1 = w.make<MeshRenderer>("a");
    auto& r2 = w.make<MeshRenderer>("b");
    r1.setSharedMaterial(&shared);
    r2.setSharedMaterial(&shared);
    MaterialPropertyBlock block;
    r1.getPropertyBlock(block);
    EXPECT_TRUE(block.isEmpty());
    block.setColor("_Color", Color::yellow());
    r1.setPropertyBlock(block);
    EXPECT_EQ(r1.drawColor(), Color::yellow());
    EXPECT_EQ(r2.drawColor(), Color::gray());
    // Clearing the caller's block leaves the renderer's colour alone: setPropertyBlock keeps its
    // own copy, and the next getPropertyBlock fills the block from it.
    block.clear();
    r1.getPropertyBlock(block);
    EXPECT_EQ(block.getColor("_Color"), Color::yellow());
}

TEST(LineRenderer, PointsByIndexAreChecked) {
    testing::TestWorld w;
    auto& line = w.make<LineRenderer>("laser");
    line.setPositionCount(2);
    line.setPosition(1, {0, 0, 5});
    EXPECT_EQ(line.getPosition(0), Vec3::zero());
    // A count of 2 allows the indices 0 and 1; the point at 0 was not set and reads as zero.
    EXPECT_THROW(line.setPosition(2, {}), IndexError);
    line.useWorldSpace = false;
    line.transform().setPosition({1, 0, 0});
    // With useWorldSpace off, points are relative to the transform: (1, 0, 0) plus (0, 0, 5). The
    // bounds then run from (1, 0, 0) to (1, 0, 5).
    EXPECT_EQ(line.worldPosition(1), Vec3(1, 0, 5));
    EXPECT_TRUE(approximately(line.bounds().size(), {0, 0, 5}));
}

}  // namespace
}  // namespace rim
