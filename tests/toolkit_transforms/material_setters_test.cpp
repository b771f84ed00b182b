/*
 * Tries the two blocks that change how an object is drawn. One swaps the material of its target's
 * renderer at once and answers through its events after a delay; the other writes a color into a
 * material asset, which shows on all renderers sharing it. Probes count the answers, and the
 * world's log shows whether an incomplete setup stayed quiet or reported a missing reference.
 */
#include <gtest/gtest.h>

#include "platform/render/mesh_renderer.h"
#include "tests/toolkit_core/toolkit_probe.h"
#include "toolkit/transforms/getset/material_setters.h"

namespace quorvel {
namespace {

TEST(SetMaterial, SwapsTheMaterialAndAnswersEveryCall) {
    rim::testing::TestWorld w;
    rim::Material red, blue;
    red.color = rim::Color::red();
    blue.color = rim::Color::blue();
    rim::SceneObject& box = w.create("box");
    auto& renderer = w.add<rim::MeshRenderer>(box);
    renderer.setSharedMaterial(&red);
    testing::Probe& probe = testing::makeProbe(w);
    auto& s = testing::makeWith<G_AddSetMaterial>(w, "swap", [&](G_AddSetMaterial& c) {
        c.target = &box;
        c.targetMaterial = &blue;
        c.delayTime.setConstant(0.2f);
        testing::bind(c.targetEvents, probe);
    });
    EXPECT_EQ(s.m_renderer.get(), &renderer);
    s.OnTriggerSetMaterial();
    // Checked before any frame runs: the delay holds back the answer, not the swap.
    EXPECT_EQ(renderer.sharedMaterial(), &blue);
    w.step(3);
    s.OnTriggerSetMaterial();  // within the delay: a second answer all the same
    w.stepSeconds(0.5f);
    // Fatal, because the next line indexes both times.
    ASSERT_EQ(probe.hits(), 2);
    // The answers keep the spacing of the calls, three frames or about 0.05 s, so the second call
    // neither restarts nor swallows the first delay.
    EXPECT_NEAR(probe.times[1] - probe.times[0], 0.05, 0.02);
}

TEST(SetMaterial, NoTargetDoesNothingAndNoRendererIsAMissingReference) {
    rim::testing::TestWorld w;
    rim::Material blue;
    testing::Probe& probe = testing::makeProbe(w);
    auto& s = w.make<G_AddSetMaterial>("swap");
    s.targetMaterial = &blue;
    testing::bind(s.targetEvents, probe);
    s.OnTriggerSetMaterial();
    w.stepSeconds(0.2f);
    EXPECT_EQ(probe.hits(), 0);
    EXPECT_EQ(w.log().errorCount(), 0u);

    // A target without a renderer: the call is abandoned before it answers.
    auto& bare = testing::makeWith<G_AddSetMaterial>(w, "bare", [&](G_AddSetMaterial& c) {
        c.target = &w.create("plain");
        testing::bind(c.targetEvents, probe);
    });
    // Invoked by name so that the missing reference is logged; the count below expects exactly
    // one.
    rim::invokeOperation(bare, "OnTriggerSetMaterial", {});
    w.stepSeconds(0.2f);
    EXPECT_EQ(probe.hits(), 0);
    EXPECT_TRUE(testing::onlyMissingReferenceErrors(w.log())) << w.log().joined();
    EXPECT_EQ(w.log().errorCount(), 1u) << w.log().joined();
}

TEST(SetMaterialColor, ChangesTheSharedAssetForEveryRenderer) {
    rim::testing::TestWorld w;
    rim::Material shared;
    auto& a = w.make<rim::MeshRenderer>("a");
    auto& b = w.make<rim::MeshRenderer>("b");
    a.setSharedMaterial(&shared);
    b.setSharedMaterial(&shared);
    auto& s = w.make<G_AddSetMaterialColor>("tint");
    s.color = {0.2f, 0.4f, 0.6f, 1};
    s.OnTriggerSetColor();  // no material: nothing
    s.target = &shared;
    s.OnTriggerSetColor();
    EXPECT_EQ(a.drawColor(), s.color);
    EXPECT_EQ(b.drawColor(), s.color);
    // The named shader property and the color field have to agree after the change.
    EXPECT_EQ(shared.getColor("_Color"), s.color);
}

}  // namespace
}  // namespace quorvel
