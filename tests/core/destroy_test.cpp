/*
 * Pins down the order of hooks and the lifetime of objects for destroy, which waits for the
 * frame's end or a delay, and destroyImmediate, which acts at once. Recorders write "label.moment"
 * lines into a shared journal, and a test's hook lambda can destroy things from within a chosen
 * moment. Most tests create objects with live(), call settle() to get past the first frame and
 * clear the journal, then trigger the destruction and compare the lines or the handles.
 */
#include <gtest/gtest.h>

#include "platform/testing/test_world.h"
#include "tests/core/recorder.h"

namespace rim::coretest {
namespace {

using Journal = std::vector<std::string>;

class Destroying : public ::testing::Test {
protected:
    Journal j;  // outlives the world: its teardown still writes to it
    testing::TestWorld w;
    Runtime& rt = w.runtime();

    // An active object with one recorder, after its first frame.
    Recorder& live(const char* name, SceneObject* parent = nullptr) {
        SceneObject& o = w.create(name, {}, parent);
        // Inactive while it is set up, so the recorder already has its journal when the activation
        // below fires its first hooks.
        o.setActive(false);
        Recorder& r = w.add<Recorder>(o);
        r.journal = &j;
        o.setActive(true);
        return r;
    }
    // Runs the pending first frame and discards its lines, so that a test's journal starts with
    // what the test itself causes.
    void settle() {
        w.step(1, 0.01f);
        j.clear();
    }
};

TEST_F(Destroying, DeferredDestroyWaitsForTheFrameEnd) {
    Recorder& r = live("o");
    SceneObject& o = r.sceneObject();
    settle();
    Ref<SceneObject> ref(&o);
    Ref<Recorder> comp(&r);
    // The hook runs after the recorder has written its own line, so "o.still-there" lands right
    // behind "o.update". It checks that both handles and the lookup by name still work after the
    // request.
    r.hook = [&](Recorder&, std::string_view moment) {
        if (moment != "update") return;
        rt.destroy(&o);
        j.push_back(ref && comp && rt.find("o") == &o ? "o.still-there" : "o.gone-early");
    };
    w.step(1, 0.01f);
    // The doomed object still gets its late and gui calls in this frame. Fixed steps are filtered
    // out so that the result does not depend on whether one falls into the frame.
    EXPECT_EQ(except(j, {"fixed"}),
              (Journal{"o.update", "o.still-there", "o.late", "o.gui", "o.disable", "o.destroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(comp);
    EXPECT_EQ(rt.find("o"), nullptr);
    EXPECT_EQ(w.scene().objectCount(), 0u);
}

TEST_F(Destroying, DestroyingAComponentLeavesItsObject) {
    Recorder& r = live("o");
    SceneObject& o = r.sceneObject();
    settle();
    rt.destroy(&r);
    EXPECT_EQ(o.getComponent<Recorder>(), &r);  // until the frame ends
    w.step(1, 0.01f);
    EXPECT_EQ(except(j, {"fixed"}),
              (Journal{"o.update", "o.late", "o.gui", "o.disable", "o.destroy"}));
    EXPECT_EQ(o.getComponent<Recorder>(), nullptr);
    // Destroying the component takes neither the object nor its transform.
    EXPECT_EQ(o.components().size(), 1u);  // the transform
    EXPECT_TRUE(o.activeInHierarchy());
}

TEST_F(Destroying, DestroyImmediateDuringTheUpdateWalkSkipsOnlyTheDestroyed) {
    Recorder& a = live("a");
    Recorder& b = live("b");
    live("c");
    settle();
    // Limits the hook to a single run. Without it the second frame would reach through b again,
    // long after b was destroyed.
    bool done = false;
    a.hook = [&](Recorder&, std::string_view moment) {
        if (moment != "update" || done) return;
        done = true;
        rt.destroyImmediate(&b.sceneObject());
    };
    w.step(1, 0.01f);
    // b is removed before its turn, so it has no update line, and c must not be skipped because
    // the list changed during the walk.
    EXPECT_EQ(only(j, {"update", "disable", "destroy"}),
              (Journal{"a.update", "b.disable", "b.destroy", "c.update"}));
    j.clear();
    w.step(1, 0.01f);
    EXPECT_EQ(only(j, {"update"}), (Journal{"a.update", "c.update"}));
}

TEST_F(Destroying, ComponentDestroyingItselfImmediatelyFinishesItsCallSafely) {
    Recorder& a = live("a");
    live("b");
    settle();
    a.hook = [&](Recorder& self, std::string_view moment) {
        if (moment != "update") return;
        rt.destroyImmediate(&self.sceneObject());
        // Still safe to touch its own members until the call returns.
        self.calls = 42;
        j.push_back(self.isAlive() ? "a.alive" : "a.dead");
    };
    w.step(1, 0.01f);
    // isAlive() is already false inside the call that did the destroying. The dead object gets no
    // late call, while b gets its full frame.
    EXPECT_EQ(only(j, {"update", "dead", "alive", "late"}),
              (Journal{"a.update", "a.dead", "b.update", "b.late"}));
}

TEST_F(Destroying, ATreeGoesDownDisablesFirstThenDestroys) {
    Recorder& top = live("top");
    Recorder& mid = live("mid", &top.sceneObject());
    Recorder& low = live("low", &mid.sceneObject());
    settle();
    Ref<SceneObject> lowRef(&low.sceneObject());
    // Requests are carried out in the order made. The subtree of mid goes first, all its disables
    // before its destroys, and top follows with nothing left below it. That is why "top.disable"
    // comes after "low.destroy".
    rt.destroy(&mid.sceneObject());  // a child first, then its parent, in one frame
    rt.destroy(&top.sceneObject());
    rt.destroy(&top.sceneObject());  // twice is harmless
    w.step(1, 0.01f);
    EXPECT_EQ(only(j, {"disable", "destroy"}),
              (Journal{"mid.disable", "low.disable", "mid.destroy", "low.destroy", "top.disable",
                       "top.destroy"}));
    EXPECT_FALSE(lowRef);
    EXPECT_EQ(w.scene().objectCount(), 0u);
}

TEST_F(Destroying, NeverWokenComponentsGetNoHooks) {
    SceneObject& o = w.create("o");
    o.setActive(false);
    // The object is inactive when the recorder is added, so the recorder has not been woken. With
    // no awake to balance, neither disable nor destroy is called.
    w.add<Recorder>(o).journal = &j;
    rt.destroyImmediate(&o);
    EXPECT_TRUE(j.empty());
    // A null target must be accepted by both calls without any effect.
    rt.destroy(nullptr);
    rt.destroyImmediate(nullptr);
}

TEST_F(Destroying, ATransformIsNotDestroyedOnItsOwn) {
    SceneObject& o = w.create("o");
    rt.destroyImmediate(&o.transform());
    rt.destroy(&o.transform());
    w.step(1);
    EXPECT_TRUE(o.isAlive());
    EXPECT_TRUE(o.transform().isAlive());
    // One error for each of the two refused calls, and the message names the object concerned.
    EXPECT_EQ(w.log().errorCount(), 2u);
    EXPECT_TRUE(w.log().contains("'o'"));
}

TEST_F(Destroying, DelayedDestroyCountsGameTime) {
    Recorder& r = live("o");
    Ref<Recorder> ref(&r);
    w.time().setTimeScale(0.5f);
    rt.destroy(&r.sceneObject(), 1.0f);
    // At half speed 1.9 s make 0.95 s of game time, just short of the 1.0 s delay. The further 0.2
    // s below bring it to 1.05 s.
    w.stepSeconds(1.9f, 0.1f);
    EXPECT_TRUE(ref);
    w.stepSeconds(0.2f, 0.1f);
    EXPECT_FALSE(ref);

    Recorder& frozen = live("frozen");
    Ref<Recorder> frozenRef(&frozen);
    // With the time scale at zero game time stands still, so 5 s of stepping never reach even a
    // 0.1 s delay.
    w.time().setTimeScale(0);
    rt.destroy(&frozen.sceneObject(), 0.1f);
    w.stepSeconds(5, 0.1f);
    EXPECT_TRUE(frozenRef);
}

TEST_F(Destroying, DestroyingItselfAgainFromItsOwnHooksIsANoOp) {
    Recorder& a = live("a");
    a.hook = [&](Recorder& self, std::string_view moment) {
        if (moment == "destroy") {
            // The component is already being destroyed, so this call does nothing. The next one is
            // new work, since until now just the component was on its way out and not its object.
            rt.destroyImmediate(&self);
            rt.destroyImmediate(&self.sceneObject());
        }
    };
    Recorder& b = live("b");
    b.hook = [&](Recorder& self, std::string_view moment) {
        // Asks again from the disable that the destruction itself caused. The journal must still
        // show a single disable and a single destroy for b.
        if (moment == "disable") rt.destroyImmediate(&self);
    };
    settle();
    rt.destroyImmediate(&a);
    rt.destroyImmediate(&b);
    EXPECT_EQ(j, (Journal{"a.disable", "a.destroy", "b.disable", "b.destroy"}));
    EXPECT_FALSE(a.sceneObject().isAlive());  // its object went too, from a's OnDestroy
    EXPECT_TRUE(b.sceneObject().isAlive());
}

TEST_F(Destroying, OnDestroyDestroyingASiblingSkipsNoOne) {
    SceneObject& o = w.create("o");
    o.setActive(false);
    Recorder* r[3];
    for (int i = 0; i < 3; ++i) {
        r[i] = &w.add<Recorder>(o);
        r[i]->journal = &j;
        // All three recorders sit on one object, so separate labels are needed to tell their lines
        // apart.
        r[i]->label = std::string(1, static_cast<char>('a' + i));
    }
    o.setActive(true);
    settle();
    r[1]->hook = [&](Recorder&, std::string_view moment) {
        // Fires in the middle of the walk over the object's components. Removing an earlier entry
        // at that point must not shift the walk past c.
        if (moment == "destroy") rt.destroyImmediate(r[0]);  // already past its OnDestroy
    };
    rt.destroyImmediate(&o);
    EXPECT_EQ(
        j, (Journal{"a.disable", "b.disable", "c.disable", "a.destroy", "b.destroy", "c.destroy"}));
}

TEST_F(Destroying, AChildAttachedWhileItsParentDiesGoesWithIt) {
    Recorder& a = live("a");
    Ref<SceneObject> orphan;
    a.hook = [&](Recorder& self, std::string_view moment) {
        if (moment != "destroy") return;
        SceneObject& late = w.create("late", {}, &self.sceneObject());
        orphan = Ref<SceneObject>(&late);
    };
    settle();
    rt.destroyImmediate(&a.sceneObject());
    // Proves that the hook ran and created the child. Without this, an orphan handle that was
    // never set would pass the next check too.
    EXPECT_TRUE(orphan.wasAssigned());
    EXPECT_FALSE(orphan);
    w.step(2);
    EXPECT_EQ(w.scene().objectCount(), 0u);
}

TEST_F(Destroying, DestroyRequestedDuringFrameEndRunsInTheSameFrameEnd) {
    Recorder& a = live("a");
    Recorder& b = live("b");
    settle();
    Ref<Recorder> bRef(&b);
    a.hook = [&](Recorder&, std::string_view moment) {
        // This request arrives while the frame's end is already working through its destroys. With
        // a single step in the test, b is gone only if that same pass picks it up.
        if (moment == "destroy") rt.destroy(&b.sceneObject());
    };
    rt.destroy(&a.sceneObject());
    w.step(1);
    EXPECT_FALSE(bRef);
}

TEST_F(Destroying, NothingIsLeftBehindOnceTheFrameEnds) {
    // Counted with the world already built, so its own objects are part of the baseline.
    size_t before = Object::liveCount();
    for (int i = 0; i < 20; ++i) {
        Recorder& r = live("x");
        live("y", &r.sceneObject());
        rt.destroy(&r.sceneObject());
    }
    w.step(1);
    // Twenty parents and twenty children, with their transforms and recorders, must all be gone
    // after one frame, although only the parents were passed to destroy.
    EXPECT_EQ(Object::liveCount(), before);
}

}  // namespace
}  // namespace rim::coretest
