/*
 * Checks a component that fills a pool with clones of a template and one that moves its target
 * into the persistent scene. The spawner's mode decides whether the pool is filled on waking, on
 * enabling or by a trigger call, so its fields must be set while its object is inactive. The tests
 * then switch clones on and off through the trigger methods and read the pool's active flags and
 * the log. Error counts matter as much as the pool, since a refused or failed spawn shows up
 * there.
 */
#include <gtest/gtest.h>

#include "tests/toolkit_core/toolkit_probe.h"
#include "toolkit/core/timers/spawning.h"

namespace quorvel {
namespace {

using CE = G_AddSetInstantiate::CreateEventType;
using TT = G_AddSetInstantiate::TransformType;

class SpawnTest : public ::testing::Test {
protected:
    rim::testing::TestWorld w;
    rim::SceneObject* templ = nullptr;

    // The template stands at y 50, far from the spawner, so a clone that kept the template's
    // position would fail the position checks.
    void SetUp() override { templ = &w.create("coin", {0, 50, 0}); }

    // The spawner is moved to x 10 and turned 90 degrees, with an offset of 1 upwards, so that
    // position, rotation and offset can be told apart in the results. templ is read during this
    // call, so a test that wants no template clears it beforehand.
    G_AddSetInstantiate& spawner(CE when, TT space, int size, rim::Vec3 at = {10, 0, 0}) {
        return testing::makeWith<G_AddSetInstantiate>(w, "spawner", [&](G_AddSetInstantiate& s) {
            s.transform().setPosition(at);
            s.transform().setRotation(rim::Quat::euler({0, 90, 0}));
            s.selectEventType = when;
            s.selectTransformType = space;
            s.target = templ;
            s.listSize.setConstant(size);
            s.positionOffset.setConstant({0, 1, 0});
        });
    }
    // Gives one digit per clone in pool order, so "100" means that just the first clone is active.
    static std::string activeSet(G_AddSetInstantiate& s) {
        std::string out;
        for (auto& c : s.GetObjectList()) out += c->activeSelf() ? '1' : '0';
        return out;
    }
};

TEST_F(SpawnTest, ParentSpacePoolIsUsedOneByOne) {
    auto& s = spawner(CE::OnAwake, TT::ParantSpace, 3);
    ASSERT_EQ(s.GetObjectList().size(), 3u);
    // Comparing addresses shows that the getter returns the pool by reference, not a copy.
    EXPECT_EQ(&s.GetObjectList(), &s.objectList);  // the pool itself
    for (auto& c : s.GetObjectList()) {
        EXPECT_EQ(c->transform().parent(), &s.transform());
        EXPECT_FALSE(c->activeSelf());
    }
    EXPECT_EQ(activeSet(s), "000");
    // Calls one to three switch on clones 0, 1 and 2 and bring the counter round to 0. The fourth
    // finds clone 0 active and leaves the counter there.
    for (int i = 0; i < 4; ++i) s.OnTriggerActivateOneByOne();
    EXPECT_EQ(activeSet(s), "111");  // the fourth found clone 0 still out
    EXPECT_EQ(s.counter, 0);
    const rim::Transform& first = s.GetObjectList()[0]->transform();
    // The activated clone sits on its parent's position; with the offset of 1 still applied the
    // distance would be 1.
    EXPECT_LT(rim::Vec3::distance(first.position(), s.transform().position()), 1e-4f);

    // With clone 0 free again, the waiting counter takes it and moves on to 1.
    s.GetObjectList()[0]->setActive(false);
    s.OnTriggerActivateOneByOne();
    EXPECT_EQ(activeSet(s), "111");
    EXPECT_EQ(s.counter, 1);

    s.OnTriggerDeactivateList();
    EXPECT_EQ(activeSet(s), "000");
    EXPECT_EQ(s.counter, 1);  // not reset
}

TEST_F(SpawnTest, WorldSpaceClonesSitAtTheTopAtTheOffset) {
    auto& s = spawner(CE::OnTrigger, TT::WorldSpace, 2);
    EXPECT_TRUE(s.GetObjectList().empty());
    s.OnTriggerInstantiateList();
    ASSERT_EQ(s.GetObjectList().size(), 2u);
    for (auto& c : s.GetObjectList()) {
        EXPECT_EQ(c->transform().parent(), nullptr);
        EXPECT_EQ(c->transform().position(), rim::Vec3(10, 1, 0));
        // The spawner's 90 degree turn is not passed on to world-space clones.
        EXPECT_EQ(c->transform().rotation(), rim::Quat::identity());
    }
    s.OnTriggerActivateOneByOne();  // no parent: keeps its own pose
    EXPECT_TRUE(s.GetObjectList()[0]->activeSelf());
    EXPECT_EQ(s.GetObjectList()[0]->transform().position(), rim::Vec3(10, 1, 0));
}

TEST_F(SpawnTest, EveryEnableFillsAgain) {
    auto& s = spawner(CE::OnEnable, TT::WorldSpace, 2);
    // Waking made two clones and enabling again adds two more, giving 4: earlier clones stay in
    // the pool when the spawner is disabled.
    s.setEnabled(false);
    s.setEnabled(true);
    EXPECT_EQ(s.GetObjectList().size(), 4u);
    s.OnTriggerInstantiateList();  // not its moment
    EXPECT_EQ(s.GetObjectList().size(), 4u);
}

TEST_F(SpawnTest, NothingModeMakesNoClones) {
    auto& s = spawner(CE::OnAwake, TT::Nothing, 3);
    EXPECT_TRUE(s.GetObjectList().empty());
    s.OnTriggerActivateOneByOne();  // empty pool: nothing
    s.OnTriggerDeactivateList();
    EXPECT_TRUE(w.log().lines().empty());
}

TEST_F(SpawnTest, NoTemplateStopsAtTheFirstStep) {
    // Cleared before the spawner is built. A size of 3 still gives one error, because the fill
    // ends at the first clone instead of failing once per clone.
    templ = nullptr;
    auto& s = spawner(CE::OnAwake, TT::WorldSpace, 3);
    EXPECT_TRUE(s.GetObjectList().empty());
    EXPECT_EQ(w.log().errorCount(), 1u);
    EXPECT_TRUE(testing::onlyMissingReferenceErrors(w.log())) << w.log().joined();
}

TEST_F(SpawnTest, StaleClonesAfterDestructionAreReported) {
    auto& s = spawner(CE::OnTrigger, TT::WorldSpace, 1);
    s.OnTriggerInstantiateList();
    w.runtime().destroy(s.GetObjectList()[0].get());
    // The step lets the destruction finish, so the pool entry now refers to an object that is
    // gone.
    w.step(1);
    // Called by name, the failure ends as one logged error and does not throw into the test.
    rim::invokeOperation(s, "OnTriggerActivateOneByOne", {});
    EXPECT_EQ(w.log().errorCount(), 1u);
    s.OnTriggerDeactivateList();  // skips the stale entry
    EXPECT_EQ(w.log().errorCount(), 1u);
}

TEST_F(SpawnTest, TemplateHoldingTheSpawnerIsRefused) {
    rim::SceneObject& o = w.create("self");
    // Kept inactive until the fields are set, since activation is what starts an OnAwake fill.
    o.setActive(false);
    auto& s = w.add<G_AddSetInstantiate>(o);
    s.selectEventType = CE::OnAwake;
    s.selectTransformType = TT::WorldSpace;
    s.target = &o;
    s.listSize.setConstant(2);
    o.setActive(true);  // would clone itself and its spawner without end
    EXPECT_TRUE(s.GetObjectList().empty());
    EXPECT_EQ(w.log().errorCount(), 1u);
    EXPECT_TRUE(w.log().contains("holds the spawner itself"));
}

TEST(DontDestroy, KeepsTheTargetAcrossLoads) {
    rim::testing::TestWorld w;
    rim::SceneObject& keeper = w.create("keeper");
    // The target is moved as the marker wakes; the marker itself stays in the ordinary scene.
    auto& d = testing::makeWith<G_AddSetDontDestroy>(
        w, "marker", [&](G_AddSetDontDestroy& x) { x.target = &keeper; });
    EXPECT_EQ(keeper.scene(), &w.runtime().persistentScene());
    EXPECT_EQ(d.sceneObject().scene(), &w.scene());

    rim::SceneObject& later = w.create("later");
    // A trigger after waking moves whatever the target is at that moment, so one component can
    // serve several objects in turn.
    d.target = &later;
    d.OnTriggerSetDontDestroy();
    EXPECT_EQ(later.scene(), &w.runtime().persistentScene());

    // The references are taken before the unload because they turn false when their object is
    // destroyed. The marker goes with its scene, so d must not be used after this.
    rim::Ref<rim::SceneObject> kept(&keeper), marker(&d.sceneObject());
    w.runtime().unloadScene(w.scene());
    w.step(1);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(marker);

    // Made in the persistent scene because the ordinary one has been unloaded. Without a target
    // the trigger does nothing and logs no error.
    auto& none = w.runtime().persistentScene().createObject("none");
    none.addComponent<G_AddSetDontDestroy>()->OnTriggerSetDontDestroy();
    EXPECT_EQ(w.log().errorCount(), 0u);
}

}  // namespace
}  // namespace quorvel
