/*
 * Checks that Ref handles notice when their target is destroyed, and that errors thrown inside
 * engine calls are contained. Reacher dereferences its target at a chosen moment, and Counter
 * components beside it show whether the rest of the frame went on. The MissingReference tests
 * create reachers that hold a copy of one shared handle, destroy its target with breakTarget(),
 * then run frames and read the log. The final test covers the checked index and division helpers
 * and calls guardedCall directly.
 */
#include <gtest/gtest.h>

#include "platform/core/guard.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/testing/test_world.h"
#include "tests/core/recorder.h"

namespace rim::coretest {

// Reaches through a required reference at a chosen moment; `after` counts the moments whose
// code went on past the access.
class Reacher : public Component {
    RIM_OBJECT(Reacher)
public:
    Ref<Transform> target;
    // An empty string matches no hook, which leaves the explicit Reach() as the sole access.
    std::string failAt;  // moment that reaches through `target`
    int after = 0;
    int updates = 0;

    void awake() override { reach("Awake"); }
    void onEnable() override { reach("OnEnable"); }
    void start() override { reach("Start"); }
    void update() override {
        // Counted before the access, so the number grows even in frames where the rest of the call
        // is abandoned.
        ++updates;
        reach("Update");
    }
    void lateUpdate() override { reach("LateUpdate"); }
    void fixedUpdate() override { reach("FixedUpdate"); }
    void onGUI() override { reach("OnGUI"); }
    void onDisable() override { reach("OnDisable"); }
    void onDestroy() override { reach("OnDestroy"); }
    // Ignores failAt and is registered by name, so that scheduled and bound calls can fail through
    // it.
    void Reach() {
        target->setLocalPosition({1, 1, 1});
        ++after;
    }

private:
    void reach(std::string_view moment) {
        if (moment != failAt) return;
        target->setLocalPosition({1, 1, 1});  // throws when the target is gone
        ++after;
    }
};
RIM_REGISTER(Reacher, Component, "Tests.Core.Reacher") {
    t.field("target", &Reacher::target);
    t.op("Reach", &Reacher::Reach);
}

class Counter : public Component {
    RIM_OBJECT(Counter)
public:
    int updates = 0;
    void update() override { ++updates; }
};
RIM_REGISTER(Counter, Component, "Tests.Core.Counter") {}

namespace {

// Waits a frame before the access, so the error is raised when the scheduler resumes the routine
// and not in the test's own code.
Routine reachLater(Reacher& r) {
    co_await waitFrame();
    r.Reach();
}

TEST(Handles, ReadEmptyOnceTheTargetIsDestroyed) {
    testing::TestWorld w;
    SceneObject& o = w.create("o");
    Counter& c = w.add<Counter>(o);
    Ref<SceneObject> obj(&o);
    Ref<Counter> comp(&c);
    Ref<Transform> tr(&o.transform());
    Ref<Component> base(comp);  // a handle to a derived type converts to its base
    EXPECT_TRUE(obj && comp && tr && base);
    EXPECT_EQ(comp.get(), &c);
    EXPECT_EQ(base.get(), &c);
    EXPECT_TRUE(comp == &c);
    EXPECT_EQ(&*comp, &c);

    w.runtime().destroyImmediate(&o);
    EXPECT_FALSE(obj);
    EXPECT_FALSE(comp);
    EXPECT_FALSE(tr);
    EXPECT_FALSE(base);
    EXPECT_EQ(comp.get(), nullptr);
    EXPECT_TRUE(comp.wasAssigned());  // set once, target gone
    // get() answers null for a lost target, while the arrow and star operators throw. Code that
    // may meet a dead target has to test the handle first.
    EXPECT_THROW(comp->updates++, MissingReferenceError);
    EXPECT_THROW(*tr, MissingReferenceError);
    // A handle whose target died equals one that was never set. What tells them apart is
    // wasAssigned(), until reset() clears that as well.
    EXPECT_TRUE(comp == Ref<Counter>());  // empty handles compare equal
    comp.reset();
    EXPECT_FALSE(comp.wasAssigned());

    Ref<Counter> never;
    EXPECT_FALSE(never);
    EXPECT_FALSE(never.wasAssigned());
    EXPECT_FALSE(Ref<Counter>(nullptr));
}

TEST(Handles, AReusedSlotDoesNotReviveOldHandles) {
    testing::TestWorld w;
    std::vector<Ref<SceneObject>> old;
    for (int i = 0; i < 50; ++i) {
        SceneObject& o = w.create("old");
        old.emplace_back(&o);
        w.runtime().destroyImmediate(&o);
    }
    w.step(1);  // memory freed, slots free for reuse
    std::vector<SceneObject*> fresh;
    for (int i = 0; i < 50; ++i) fresh.push_back(&w.create("new"));
    // An index alone would now lead some old handles to new objects. They must stay empty because
    // the generation stored in the handle no longer matches the slot's.
    for (const auto& r : old) EXPECT_FALSE(r);
    // The new objects live in the recycled slots with new generations.
    size_t reused = 0;
    for (SceneObject* f : fresh)
        for (const auto& r : old) reused += f->id().index == r.id().index;
    // Without at least one reused slot, the checks above would pass without having tested
    // anything.
    EXPECT_GT(reused, 0u);
    for (SceneObject* f : fresh) EXPECT_EQ(Ref<SceneObject>(f).get(), f);
}

TEST(Handles, DeferredDestroyEmptiesHandlesAtTheFrameEnd) {
    testing::TestWorld w;
    Counter& c = w.make<Counter>("o");
    Ref<Counter> ref(&c);
    w.runtime().destroy(&c.sceneObject());
    // destroy() has only queued the object, so the handle keeps working until the frame ends.
    EXPECT_TRUE(ref);
    w.step(1);
    EXPECT_FALSE(ref);
}

// ---- missing references -------------------------------------------------------------------

class MissingReference : public ::testing::Test {
protected:
    testing::TestWorld w;
    // Needs w to be declared first, since the target is created in that world while the fixture's
    // members are initialized.
    Ref<Transform> gone{&w.create("gone").transform()};

    // An object "<name>" whose Reacher fails at `moment`, between two counters that must
    // keep ticking.
    Reacher& reacher(const char* name, std::string moment) {
        SceneObject& o = w.create(name);
        // Held inactive until the test activates it, so that target and failAt are set before
        // Awake and OnEnable run.
        o.setActive(false);
        Reacher& r = w.add<Reacher>(o);
        r.target = gone;
        r.failAt = std::move(moment);
        return r;
    }
    // Goes through the handle that it empties, so a second call in the same test would itself
    // throw. The reachers' copies of the handle become empty at the same time.
    void breakTarget() { w.runtime().destroyImmediate(&gone->sceneObject()); }
};

TEST_F(MissingReference, AbandonsTheCallLogsTypeAndObjectAndTheFrameGoesOn) {
    Counter& before = w.make<Counter>("before");
    Reacher& r = reacher("car", "Update");
    r.sceneObject().setActive(true);
    // Created after the reacher, with the other counter created before it, so a frame cut short by
    // the error would show up as a lower count here.
    Counter& next = w.make<Counter>("next");
    breakTarget();
    w.step(3);
    EXPECT_EQ(r.updates, 3);  // it still ticks every frame ...
    EXPECT_EQ(r.after, 0);    // ... and every time the rest of the call is abandoned
    EXPECT_EQ(before.updates, 3);
    EXPECT_EQ(next.updates, 3);
    // One error per frame: a repeated failure is neither merged into one entry nor does it switch
    // the component off.
    EXPECT_EQ(w.log().errorCount(), 3u);
    EXPECT_TRUE(
        w.log().contains("MissingReferenceException in Reacher.Update on 'car': "
                         "The reference of type Transform is empty"))
        << w.log().joined();
}

TEST_F(MissingReference, EveryMomentIsGuardedAndNamed) {
    const char* moments[] = {"Awake",      "OnEnable", "Start",     "FixedUpdate", "Update",
                             "LateUpdate", "OnGUI",    "OnDisable", "OnDestroy"};
    // Done before the first reacher exists, because Awake and OnEnable already fire on activation.
    breakTarget();
    for (const char* m : moments) {
        SCOPED_TRACE(m);
        // Each round expects exactly one error, so those of the previous round have to go.
        w.log().clear();
        Reacher& r = reacher("o", m);
        Counter& witness = w.add<Counter>(r.sceneObject());
        r.sceneObject().setActive(true);
        // The frame must be long enough for a fixed step, but for no more than one, as the
        // FixedUpdate round also expects a single error.
        w.step(1, 0.02f);
        // Brings on OnDisable and OnDestroy, the last two moments in the list.
        w.runtime().destroyImmediate(&r.sceneObject());
        // The witness shares the failing object and still gets its update, even when the reacher
        // already failed in Awake or Start.
        EXPECT_EQ(witness.updates, 1);
        EXPECT_EQ(r.after, 0);
        EXPECT_EQ(w.log().errorCount(), 1u) << w.log().joined();
        EXPECT_TRUE(
            w.log().contains(std::string("MissingReferenceException in Reacher.") + m + " on 'o'"))
            << w.log().joined();
    }
}

TEST_F(MissingReference, ScheduledCallsRoutinesAndBoundCallsAreGuardedToo) {
    Reacher& r = reacher("o", "");
    r.sceneObject().setActive(true);
    Counter& witness = w.make<Counter>("witness");
    breakTarget();
    // Only schedules the call. It fails during the steps below, as does the routine, whereas the
    // list fails in its own invoke().
    r.invoke("Reach", 0);
    r.startRoutine(reachLater(r));
    ActionList list;
    list.add(&r, "Reach").add(&witness.sceneObject(), "SetActive", false);
    w.step(2);
    list.invoke();
    EXPECT_EQ(r.after, 0);
    EXPECT_FALSE(witness.sceneObject().activeSelf());  // the entry after the failing one ran
    EXPECT_EQ(witness.updates, 2);
    EXPECT_TRUE(w.log().contains("MissingReferenceException in Reacher.Reach on 'o'"));
    EXPECT_TRUE(w.log().contains("MissingReferenceException in Reacher.routine on 'o'"));
    // The scheduled call and the bound call log under the same name, Reacher.Reach, so the count
    // is what shows that all three failures were reported.
    EXPECT_EQ(w.log().errorCount(), 3u) << w.log().joined();
}

TEST(EngineErrors, CheckedIndexAndDivisionRaiseNamedErrors) {
    std::vector<int> v{1, 2, 3};
    EXPECT_EQ(at(v, 2), 3);
    EXPECT_THROW(at(v, 3), IndexError);
    EXPECT_THROW(at(v, -1), IndexError);
    EXPECT_EQ(idiv(7, 2), 3);
    // The remainder takes the sign of the dividend, as in C++: -7 = -3 * 2 - 1.
    EXPECT_EQ(imod(-7, 2), -1);
    // The true quotient, 2147483648, does not fit in 32 bits, and the plain division would be
    // undefined in C++. The helper wraps to INT32_MIN, with remainder 0.
    EXPECT_EQ(idiv(INT32_MIN, -1), INT32_MIN);
    EXPECT_EQ(imod(INT32_MIN, -1), 0);
    EXPECT_THROW(idiv(1, 0), ArithmeticError);
    EXPECT_THROW(imod(1, 0), ArithmeticError);

    testing::TestWorld w;
    Counter& c = w.make<Counter>("pot");
    // guardedCall returns false when the body threw and logs the error under the given name. A
    // body that finishes normally gives true.
    EXPECT_FALSE(guardedCall(&c, "OnTriggerSpill", [&] { at(v, 9); }));
    EXPECT_FALSE(guardedCall(&c, "Split", [&] { idiv(4, 0); }));
    EXPECT_TRUE(guardedCall(&c, "Fine", [] {}));
    EXPECT_TRUE(w.log().contains(
        "IndexOutOfRangeException in Counter.OnTriggerSpill on 'pot': Index 9 is out of range"));
    EXPECT_TRUE(w.log().contains("DivideByZeroException in Counter.Split on 'pot'"));
    // Without an owner the message carries just the given name, with no type or object. Ordinary
    // standard exceptions are caught as well as the engine's own.
    EXPECT_FALSE(guardedCall(nullptr, "tween callback", [] { throw std::runtime_error("x"); }));
    EXPECT_TRUE(w.log().contains("Exception in tween callback: x"));
}

}  // namespace
}  // namespace rim::coretest
