/*
 * Tests the order in which the runtime calls lifecycle and frame hooks on components. A test
 * builds objects held inactive, attaches recorders that append "name.moment" entries to one shared
 * journal, then changes activity or steps the world and compares the journal with the exact
 * expected sequence. Activity changes act synchronously, so wake, enable and disable entries
 * appear before any step, while start and the ticks need a frame. Hooks on a recorder run inside a
 * moment and let tests destroy, disable or add things in the middle of a pass.
 */
#include <gtest/gtest.h>

#include "platform/core/reflect/type_builder.h"
#include "platform/testing/test_world.h"
#include "tests/core/recorder.h"

namespace rim::coretest {

// Ticks in the frame pass only.
class UpdateOnly : public Component {
    RIM_OBJECT(UpdateOnly)
public:
    int updates = 0;
    void update() override { ++updates; }
};
RIM_REGISTER(UpdateOnly, Component, "Tests.Core.UpdateOnly") {}

namespace {

using Journal = std::vector<std::string>;

class Lifecycle : public ::testing::Test {
protected:
    Journal j;  // outlives the world: its teardown still writes to it
    // Must stay declared after the journal: members are destroyed in reverse order, so the world
    // goes first.
    testing::TestWorld w;

    // A new object held inactive, so that recorders can be attached before anything runs.
    SceneObject& object(const char* name, SceneObject* parent = nullptr) {
        SceneObject& o = w.create(name, {}, parent);
        o.setActive(false);
        return o;
    }
    // Attaches a recorder to an object that should still be inactive. The journal pointer is set
    // only after the component has been added, so on an active object the wake and enable would
    // already have run without leaving entries. With an empty label the entries carry the object's
    // name.
    Recorder& rec(SceneObject& o, std::string label = "") {
        Recorder& r = w.add<Recorder>(o);
        r.journal = &j;
        r.label = std::move(label);
        return r;
    }
    // Hands over the entries and leaves the journal empty, so the next expectation covers only
    // what happened since this call.
    Journal take() { return std::exchange(j, {}); }
};

TEST_F(Lifecycle, FirstFramesRunStartThenTheTicksInFrameOrder) {
    SceneObject& a = object("a");
    rec(a);
    a.setActive(true);
    EXPECT_EQ(take(), (Journal{"a.awake", "a.enable"}));
    w.step(1, 0.02f);  // exactly one physics step
    EXPECT_EQ(take(), (Journal{"a.start", "a.fixed", "a.update", "a.late", "a.gui"}));
    w.step(1, 0.02f);
    EXPECT_EQ(take(), (Journal{"a.fixed", "a.update", "a.late", "a.gui"}));
}

TEST_F(Lifecycle, EveryWakeOfABatchComesBeforeAnyStart) {
    SceneObject& a = object("a");
    SceneObject& b = object("b");
    rec(a);
    rec(b);
    // Wake and enable run inside setActive, object by object, whereas start is left to the next
    // frame. In that frame each pass visits both components before the next pass begins, hence
    // a.update, b.update, then a.late.
    a.setActive(true);
    b.setActive(true);
    w.step(1, 0.01f);  // no physics step
    EXPECT_EQ(j, (Journal{"a.awake", "a.enable", "b.awake", "b.enable", "a.start", "b.start",
                          "a.update", "b.update", "a.late", "b.late", "a.gui", "b.gui"}));
}

TEST_F(Lifecycle, WakeRunsForADisabledComponentOfAnActiveObject) {
    // As a loader builds it: assembled without lifecycle, disabled, then activated.
    SceneObject& o = w.scene().createObject("loaded", true);
    auto* r = o.addComponent<Recorder>();
    r->journal = &j;
    r->setEnabled(false);
    // Activation wakes the component although it is disabled, but leaves out enable. The three
    // frames below then add nothing, not even start; setEnabled later supplies the enable alone,
    // because the wake is already done.
    w.runtime().activate({&o});
    EXPECT_EQ(take(), (Journal{"loaded.awake"}));
    EXPECT_TRUE(r->wasAwoken());
    w.step(3);
    EXPECT_TRUE(j.empty());
    EXPECT_FALSE(r->wasStarted());
    r->setEnabled(true);
    EXPECT_EQ(take(), (Journal{"loaded.enable"}));
    w.step(1, 0.01f);
    // The three earlier default-length frames may leave time over that tips a physics step into
    // this one, so fixed entries are filtered out.
    EXPECT_EQ(except(take(), {"fixed"}),
              (Journal{"loaded.start", "loaded.update", "loaded.late", "loaded.gui"}));

    // The same through an inactive object being activated.
    SceneObject& held = object("held");
    Recorder& h = rec(held);
    h.setEnabled(false);
    held.setActive(true);
    EXPECT_EQ(take(), (Journal{"held.awake"}));
}

TEST_F(Lifecycle, WakeWaitsUntilTheObjectIsActiveInTheHierarchy) {
    SceneObject& parent = object("parent");
    SceneObject& child = w.create("child", {}, &parent);  // active itself, parent inactive
    Recorder& r = rec(child);
    w.step(5);
    EXPECT_TRUE(j.empty());
    EXPECT_FALSE(r.wasAwoken());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.setActive(true);
    // The child's own flag never changed; activating the parent is enough to run the wake that was
    // held back.
    EXPECT_EQ(take(), (Journal{"child.awake", "child.enable"}));
    w.step(1, 0.01f);
    EXPECT_EQ(only(take(), {"start", "update"}), (Journal{"child.start", "child.update"}));
}

TEST_F(Lifecycle, ActivationCascadesToChildrenThatAreActiveThemselves) {
    SceneObject& top = object("top");
    SceneObject& mid = w.create("mid", {}, &top);
    SceneObject& low = w.create("low", {}, &mid);
    SceneObject& off = object("off", &mid);  // stays off on its own
    rec(top);
    rec(mid);
    rec(low);
    Recorder& offRec = rec(off);
    top.setActive(true);
    // The cascade goes from parent to child and completes wake and enable on one object before
    // descending to the next. The object that is off by itself leaves no entry.
    EXPECT_EQ(take(), (Journal{"top.awake", "top.enable", "mid.awake", "mid.enable", "low.awake",
                               "low.enable"}));
    w.step(1);
    take();

    top.setActive(false);
    EXPECT_EQ(take(), (Journal{"top.disable", "mid.disable", "low.disable"}));
    EXPECT_TRUE(mid.activeSelf());
    EXPECT_FALSE(mid.activeInHierarchy());
    w.step(3);
    EXPECT_TRUE(j.empty());  // nothing ticks under an inactive parent

    off.setActive(true);  // parent still inactive: no effect yet
    EXPECT_TRUE(j.empty());
    top.setActive(true);
    // Objects woken earlier get only enable, while the one switched on under the inactive parent
    // has its first wake now. It comes last because it was created after its sibling.
    EXPECT_EQ(take(),
              (Journal{"top.enable", "mid.enable", "low.enable", "off.awake", "off.enable"}));
    w.step(1, 0.01f);
    EXPECT_EQ(only(take(), {"start"}), (Journal{"off.start"}));  // the others started before
    EXPECT_TRUE(offRec.isActiveAndEnabled());
}

TEST_F(Lifecycle, ReparentingUnderAnInactiveParentDisablesAndBackEnables) {
    SceneObject& shelf = object("shelf");
    SceneObject& item = object("item");
    rec(item);
    item.setActive(true);
    take();
    // Changing the parent changes activity in the hierarchy without touching the item's own flag,
    // so enable and disable follow from setParent alone, with no second wake.
    item.transform().setParent(&shelf.transform(), true);
    EXPECT_EQ(take(), (Journal{"item.disable"}));
    item.transform().setParent(nullptr, true);
    EXPECT_EQ(take(), (Journal{"item.enable"}));
}

TEST_F(Lifecycle, StartRunsOnceBeforeTheFirstTickWhenEnabledMidFrame) {
    SceneObject& spawner = object("spawner");
    SceneObject& host = w.create("host");
    Recorder* late = nullptr;
    Recorder& s = rec(spawner);
    s.hook = [&](Recorder&, std::string_view moment) {
        // The check on the pointer makes this happen in the first update only; later updates would
        // otherwise add another component each frame.
        if (moment == "update" && !late) {
            late = host.addComponent<Recorder>();  // wakes and enables right here
            late->journal = &j;
            late->label = "late";
            j.push_back("late.added");
        }
    };
    spawner.setActive(true);
    w.step(1, 0.01f);
    // The new component is live from the middle of the update pass, yet gets no start, late or gui
    // in this frame. In the next frame its start runs ahead of all updates, including the
    // spawner's, which comes first in the update pass.
    EXPECT_EQ(
        only(j, {"added", "start", "update", "late", "gui"}),
        (Journal{"spawner.start", "spawner.update", "late.added", "spawner.late", "spawner.gui"}));
    ASSERT_NE(late, nullptr);
    EXPECT_FALSE(late->wasStarted());
    take();
    w.step(1, 0.01f);
    EXPECT_EQ(only(take(), {"start", "update"}),
              (Journal{"late.start", "spawner.update", "late.update"}));
    // Disabling and enabling again never runs start a second time.
    late->setEnabled(false);
    late->setEnabled(true);
    w.step(5);
    EXPECT_EQ(countOf(take(), "late.start"), 0);
}

TEST_F(Lifecycle, ComponentEnabledByAnotherDuringTheFrameTicksFromTheNextFrame) {
    SceneObject& o = object("o");
    // Added before the waker but enabled after it. The second frame lists waker.update before
    // sleeper.update, so ticks follow the order of enabling, not the order of adding.
    Recorder& sleeper = rec(o, "sleeper");
    sleeper.setEnabled(false);
    Recorder& waker = rec(o, "waker");
    waker.hook = [&](Recorder&, std::string_view moment) {
        if (moment == "update" && !sleeper.enabled()) sleeper.setEnabled(true);
    };
    o.setActive(true);
    w.step(1, 0.01f);
    Journal first = take();
    // The recorder writes its entry before calling the hook, so sleeper.enable follows
    // waker.update. The sleeper misses this frame's late pass even though that pass had not begun
    // when it was enabled.
    EXPECT_EQ(
        only(first, {"enable", "start", "update", "late"}),
        (Journal{"waker.enable", "waker.start", "waker.update", "sleeper.enable", "waker.late"}));
    w.step(1, 0.01f);
    EXPECT_EQ(
        only(take(), {"start", "update", "late"}),
        (Journal{"sleeper.start", "waker.update", "sleeper.update", "waker.late", "sleeper.late"}));
}

TEST_F(Lifecycle, EnabledAndDisabledAgainBeforeItsFirstFrameDoesNotStart) {
    SceneObject& o = object("o");
    Recorder& r = rec(o);
    o.setActive(true);
    // Takes back the start that enabling had made due. It becomes due again on the next enable,
    // without another wake.
    r.setEnabled(false);
    w.step(2);
    EXPECT_FALSE(r.wasStarted());
    EXPECT_EQ(take(), (Journal{"o.awake", "o.enable", "o.disable"}));
    r.setEnabled(true);
    w.step(1, 0.01f);
    EXPECT_EQ(only(take(), {"start", "update"}), (Journal{"o.start", "o.update"}));
}

TEST_F(Lifecycle, OnlyOverriddenTicksAreCalled) {
    // Sizes are compared with those taken beforehand, so the test does not rely on the lists being
    // empty at first. Registration and removal take effect at once, with no step between the
    // change and the check.
    FrameLists& lists = w.runtime().frameLists();
    size_t late = lists.size(FrameLists::Late), fixed = lists.size(FrameLists::Fixed);
    size_t gui = lists.size(FrameLists::Gui), update = lists.size(FrameLists::Update);
    UpdateOnly& u = w.make<UpdateOnly>("u");
    EXPECT_EQ(lists.size(FrameLists::Update), update + 1);
    EXPECT_EQ(lists.size(FrameLists::Late), late);
    EXPECT_EQ(lists.size(FrameLists::Fixed), fixed);
    EXPECT_EQ(lists.size(FrameLists::Gui), gui);
    w.step(3);
    EXPECT_EQ(u.updates, 3);
    u.setEnabled(false);
    EXPECT_EQ(lists.size(FrameLists::Update), update);
    w.step(3);
    EXPECT_EQ(u.updates, 3);
}

TEST_F(Lifecycle, DestroyingASiblingDuringWakeSkipsNoOtherComponent) {
    SceneObject& o = object("o");
    Recorder& a = rec(o, "a");
    Recorder& b = rec(o, "b");
    Recorder& c = rec(o, "c");
    Recorder& d = rec(o, "d");
    // Destruction is immediate, so a.disable and a.destroy land between b.awake and b.enable. The
    // component destroyed before its turn never woke and therefore leaves no entry at all, not
    // even destroy. The walk over the components must cope with removals both behind and ahead of
    // its position.
    b.hook = [&](Recorder&, std::string_view moment) {
        if (moment == "awake") w.runtime().destroyImmediate(&a);  // one already woken
    };
    c.hook = [&](Recorder&, std::string_view moment) {
        if (moment == "awake") w.runtime().destroyImmediate(&d);  // one still to come
    };
    o.setActive(true);
    EXPECT_EQ(take(), (Journal{"a.awake", "a.enable", "b.awake", "a.disable", "a.destroy",
                               "b.enable", "c.awake", "c.enable"}));
}

TEST_F(Lifecycle, DestroyingItselfDuringWakeStillWakesTheRest) {
    SceneObject& o = object("o");
    Recorder& a = rec(o, "a");
    rec(o, "b");
    a.hook = [&](Recorder& self, std::string_view moment) {
        if (moment == "awake") w.runtime().destroyImmediate(&self);
    };
    o.setActive(true);
    // There is no a.disable because enable never ran; destroy still runs because the wake did.
    EXPECT_EQ(take(), (Journal{"a.awake", "a.destroy", "b.awake", "b.enable"}));
}

TEST_F(Lifecycle, ComponentDeactivatingItsObjectDuringWakeHoldsBackTheOthers) {
    SceneObject& o = object("o");
    Recorder& a = rec(o, "a");
    Recorder& b = rec(o, "b");
    a.hook = [&](Recorder&, std::string_view moment) {
        // The object goes inactive between a's wake and its enable, so neither a's enable nor b's
        // wake may follow. The second activation resumes from there: a gets only the missing
        // enable, b gets both.
        if (moment == "awake") o.setActive(false);
    };
    o.setActive(true);
    EXPECT_EQ(take(), (Journal{"a.awake"}));
    EXPECT_FALSE(b.wasAwoken());
    a.hook = nullptr;
    o.setActive(true);
    EXPECT_EQ(take(), (Journal{"a.enable", "b.awake", "b.enable"}));
}

TEST_F(Lifecycle, ChildDeactivatingTheParentDuringWakeHoldsBackItsSiblings) {
    SceneObject& top = object("top");
    SceneObject& first = w.create("first", {}, &top);
    SceneObject& second = w.create("second", {}, &top);
    Recorder& f = rec(first);
    Recorder& s = rec(second);
    f.hook = [&](Recorder&, std::string_view moment) {
        // The same hold one level up: the cascade has to check the parent again before it goes on
        // to the next child, otherwise the second child would wake under an inactive parent.
        if (moment == "awake") top.setActive(false);
    };
    top.setActive(true);
    EXPECT_EQ(take(), (Journal{"first.awake"}));
    EXPECT_FALSE(s.wasAwoken());
    f.hook = nullptr;
    top.setActive(true);
    EXPECT_EQ(take(), (Journal{"first.enable", "second.awake", "second.enable"}));
}

TEST_F(Lifecycle, ComponentAddedDuringWakeRunsItsOwnWakeAndEnableAtOnce) {
    SceneObject& o = object("o");
    Recorder& a = rec(o, "a");
    a.hook = [&](Recorder&, std::string_view moment) {
        if (moment != "awake") return;
        // Nothing is recorded for the new one (no journal yet), but it is awake and enabled.
        Recorder* added = o.addComponent<Recorder>();
        // Pushed from inside a's wake, so its place before a.enable shows that the added
        // component's wake and enable were nested in that call rather than queued.
        j.push_back(added->wasAwoken() && added->isActiveAndEnabled() ? "added.live"
                                                                      : "added.cold");
    };
    o.setActive(true);
    EXPECT_EQ(take(), (Journal{"a.awake", "added.live", "a.enable"}));
}

TEST_F(Lifecycle, ActiveAndEnabledNeedsBothTheObjectAndTheComponent) {
    SceneObject& o = w.create("o");
    Recorder& r = w.add<Recorder>(o);
    EXPECT_TRUE(r.isActiveAndEnabled());
    r.setEnabled(false);
    EXPECT_FALSE(r.isActiveAndEnabled());
    EXPECT_FALSE(r.enabled());
    o.setActive(false);
    // On an inactive object this sets the component's flag but does not make it live; activating
    // the object then completes the pair.
    r.setEnabled(true);
    EXPECT_TRUE(r.enabled());
    EXPECT_FALSE(r.isActiveAndEnabled());
    o.setActive(true);
    EXPECT_TRUE(r.isActiveAndEnabled());
}

TEST_F(Lifecycle, HooksSeeTheRuntimeThatCallsThem) {
    SceneObject& o = object("o");
    Recorder& r = rec(o);
    Runtime* seen = nullptr;
    r.hook = [&](Recorder& self, std::string_view moment) {
        if (moment == "update") seen = Runtime::current();
        // Checked at every hook call, including the wake that runs outside a frame, while the
        // current runtime is sampled only during update.
        EXPECT_EQ(&self.runtime(), &w.runtime());
    };
    o.setActive(true);
    w.step(1);
    EXPECT_EQ(seen, &w.runtime());
}

}  // namespace
}  // namespace rim::coretest
