/*
 * Drives the activate and deactivate blocks in a simulated world and judges them by the active
 * flags of three targets. A test triggers an operation, steps the world so that the scheduled call
 * can run, and compares the snapshots that the probe took with the flags left afterwards. The
 * snapshots show the order of work inside a call, which the final flags alone could not. Failures
 * inside a scheduled call reach the test through the world's log.
 */
#include <gtest/gtest.h>

#include "tests/toolkit_core/toolkit_probe.h"
#include "toolkit/core/timers/activation.h"

namespace quorvel {
namespace {

using AT = G_AddSetActive::ActivateType;

// Three inactive targets and a probe that records, at each call, which are active.
class ActivationTest : public ::testing::Test {
protected:
    rim::testing::TestWorld w;
    std::vector<rim::SceneObject*> targets;
    std::vector<std::string> seen;
    testing::Probe* p = nullptr;

    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            targets.push_back(&w.create("t" + std::to_string(i)));
            targets.back()->setActive(false);
        }
        p = &testing::makeProbe(w);
        p->onHit = [this] { seen.push_back(activeSet()); };
    }
    // Gives one digit per target in creation order, so only the second target on reads "010". It
    // uses each target's own flag and ignores parents.
    std::string activeSet() const {
        std::string s;
        for (auto* t : targets) s += t->activeSelf() ? '1' : '0';
        return s;
    }
    // The zero delay makes the work due at the next stepped frame. Tests that need a wait
    // overwrite delayTime before they trigger.
    G_AddSetActive& activator(AT type, std::vector<rim::Ref<rim::SceneObject>> list) {
        auto& a = w.make<G_AddSetActive>("activator");
        a.selectActivateType = type;
        a.delayTime = 0;
        a.targetObjectList = std::move(list);
        testing::bind(a.targetEvents, *p);
        return a;
    }
    std::vector<rim::Ref<rim::SceneObject>> all() const {
        return {targets[0], targets[1], targets[2]};
    }
};

TEST_F(ActivationTest, OneByOneWalksTheListCyclically) {
    auto& a = activator(AT::ActivateOneByOne, all());
    // Four rounds over three targets force one wrap: indices 0, 1, 2 and 0 again, which leaves
    // activateIndex at 1. The reset in each round switches the target off again, so a snapshot
    // shows a single 1.
    for (int i = 0; i < 4; ++i) {
        a.OnTriggerActivateTargets();
        w.step(1);
        a.OnTriggerResetTargets();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"100", "010", "001", "100"}));
    EXPECT_EQ(a.activateIndex, 1);
}

TEST_F(ActivationTest, AllActivatesWhatIsInactiveThenCallsBack) {
    std::vector<rim::Ref<rim::SceneObject>> list = all();
    list.insert(list.begin() + 1, rim::Ref<rim::SceneObject>());  // a missing entry
    auto& a = activator(AT::ActivateAll, list);
    a.delayTime = 0.5f;
    a.OnTriggerActivateTargets();
    a.OnTriggerActivateTargets();  // pending
    w.stepSeconds(0.4f);
    EXPECT_EQ(activeSet(), "000");
    w.stepSeconds(0.2f);
    // At 0.6 s the 0.5 s delay has passed. A single entry shows that the second trigger added no
    // call, and "111" that the missing entry did not stop the targets behind it.
    EXPECT_EQ(seen, (std::vector<std::string>{"111"}));
    a.OnTriggerResetTargets();
    EXPECT_EQ(activeSet(), "000");
    EXPECT_EQ(w.log().errorCount(), 0u);
}

TEST_F(ActivationTest, EmptyListSchedulesNothing) {
    auto& a = activator(AT::ActivateAll, {});
    a.OnTriggerActivateTargets();
    // Checked without a step, so the empty list must be noticed in the trigger itself and not in a
    // later call.
    EXPECT_FALSE(a.isInvoking());
}

TEST_F(ActivationTest, NothingChosenActivatesAndCallsNothing) {
    auto& a = activator(AT::Nothing, all());
    a.OnTriggerActivateTargets();
    w.step(2);
    EXPECT_EQ(activeSet(), "000");
    EXPECT_TRUE(seen.empty());
}

TEST_F(ActivationTest, ByIndexActivatesOneAndFailsOutsideTheList) {
    auto& a = activator(AT::ActivateByIndex, all());
    a.targetIndex.setConstant(2);
    a.OnTriggerActivateTargets();
    w.step(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"001"}));

    // Index 3 is one past the end of three entries. The lookup fails before the events run, so the
    // probe keeps its one hit from index 2.
    a.targetIndex.setConstant(3);
    a.OnTriggerActivateTargets();
    w.step(1);
    EXPECT_EQ(seen.size(), 1u);  // no ActionList after the error
    EXPECT_EQ(w.log().errorCount(), 1u);
    EXPECT_TRUE(w.log().contains("IndexOutOfRangeException"));
}

TEST_F(ActivationTest, OneByOneStopsAtAMissingEntry) {
    std::vector<rim::Ref<rim::SceneObject>> list = all();
    auto& a = activator(AT::ActivateOneByOne, list);
    a.OnTriggerActivateTargets();
    w.step(1);
    // The first round moved activateIndex to 1, so the destroyed target is the next one due. From
    // here on activeSet() must not be called, because it goes through the raw pointers in targets.
    w.runtime().destroy(targets[1]);
    w.step(1);
    a.OnTriggerActivateTargets();
    w.step(1);
    EXPECT_EQ(a.activateIndex, 1);  // not advanced
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(w.log().errorCount(), 1u);
    EXPECT_TRUE(testing::onlyMissingReferenceErrors(w.log())) << w.log().joined();
}

TEST_F(ActivationTest, DeactiveCallsBackBeforeDeactivating) {
    for (auto* t : targets) t->setActive(true);
    auto& d = w.make<G_AddSetDeactive>("deactivator");
    d.targetObjectList = all();
    d.delayTime.setConstant(0.2f);
    testing::bind(d.targetEvents, *p);

    d.OnTriggerDeactivateTargets();  // Nothing chosen
    EXPECT_FALSE(d.isInvoking());

    d.selectTriggerEvent = G_AddSetDeactive::TimerEvent::OnTrigger;
    d.OnTriggerDeactivateTargets();
    w.stepSeconds(0.5f);
    EXPECT_EQ(seen, (std::vector<std::string>{"111"}));  // still active in the callback
    EXPECT_EQ(activeSet(), "000");

    // Reset is the mirror image of the activator's: here it switches the targets back on.
    d.OnTriggerResetTargets();
    EXPECT_EQ(activeSet(), "111");

    d.OnTriggerDeactivateTargets();
    // Cancelled before the 0.2 s delay ends; the 0.5 s wait that follows would have shown a
    // surviving call.
    d.OnTriggerCancelInvoke();
    w.stepSeconds(0.5f);
    EXPECT_EQ(activeSet(), "111");
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(ActivationTest, ActivateAllSetsTheFlagOfATargetUnderAnInactiveParent) {
    // A target whose own flag is on but whose parent is off counts as inactive and is
    // set active again, which leaves it hidden under its parent.
    rim::SceneObject& parent = w.create("parent");
    rim::SceneObject& child = w.create("child", {}, &parent);
    parent.setActive(false);
    auto& a = activator(AT::ActivateAll, {rim::Ref<rim::SceneObject>(&child)});
    a.OnTriggerActivateTargets();
    w.step(1);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    // Only the number of snapshots matters here, since activeSet() covers the fixture's targets
    // and not the child.
    EXPECT_EQ(seen.size(), 1u);
}

}  // namespace
}  // namespace quorvel
