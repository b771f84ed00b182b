/*
 * Drives the runtime's delayed and repeating calls through a simulated world and checks when, how
 * often and in what order they run. A test schedules operations on components, by name or through
 * the scheduler with an operation looked up once, then advances frames of a chosen length. The
 * operations count their runs, and Caller also writes to an optional journal and calls hooks,
 * through which tests schedule or cancel from inside a tick or a running call. A type's operations
 * must be registered before they can be scheduled, and refusals are read from the world's log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/core/reflect/type_builder.h"
#include "platform/testing/test_world.h"

namespace rim::coretest {

// Operations to schedule by name, with hooks into its own ticks and calls.
class Caller : public Component {
    RIM_OBJECT(Caller)
public:
    // Not owned; null records nothing. The tests point it at locals that die before the fixture's
    // world, so it must not be written to while the world is torn down.
    std::vector<std::string>* journal = nullptr;
    std::function<void(Caller&)> onFire, onUpdate, onLate;
    Ref<Transform> required;
    int fired = 0, other = 0;
    // Frame number of each run of Fire, for checking the spacing of runs and not just their count.
    std::vector<int64_t> firedInFrame;

    void update() override {
        note("update");
        if (onUpdate) onUpdate(*this);
    }
    void lateUpdate() override {
        note("late");
        if (onLate) onLate(*this);
    }
    void Fire() {
        // Counted before the hook runs, so a hook sees 1 during the first call. Hooks that act on
        // a certain run depend on this.
        ++fired;
        firedInFrame.push_back(time().frameCount());
        note("Fire");
        if (onFire) onFire(*this);
    }
    void Other() {
        ++other;
        note("Other");
    }
    // Nothing sets `required`, so the dereference fails with the MissingReferenceException that
    // the test of failing calls looks for in the log.
    void Broken() { required->setLocalPosition({}); }
    // Has a parameter so that scheduling it is refused; a scheduled call has no argument to pass.
    void WithArg(int) {}

private:
    void note(const char* what) {
        if (journal) journal->push_back(what);
    }
};
// These strings are the names that invoke, isInvoking and cancelInvoke are given, and they also
// appear in the log messages the tests match.
RIM_REGISTER(Caller, Component, "Tests.Core.Caller") {
    t.op("Fire", &Caller::Fire);
    t.op("Other", &Caller::Other);
    t.op("Broken", &Caller::Broken);
    t.op("WithArg", &Caller::WithArg);
}

// Shares an operation name with Caller.
class Echo : public Component {
    RIM_OBJECT(Echo)
public:
    int fired = 0;
    void Fire() { ++fired; }
};
RIM_REGISTER(Echo, Component, "Tests.Core.Echo") {
    t.op("Fire", &Echo::Fire);
}

namespace {

class Scheduling : public ::testing::Test {
protected:
    testing::TestWorld w;
    // Owned by the world. It must stay declared after `w`, since members are initialised in order
    // of declaration.
    Caller& c = w.make<Caller>("caller");
    void settle() { w.step(1, 0.1f); }
    // Frames of `dt` until the first call of Fire, counted from now; -1 if none in `limit`.
    int framesUntilFired(float dt, int limit = 1000) {
        // Compared with the count on entry and not with zero, because a test may call this several
        // times on the same component, once per case.
        int start = c.fired;
        for (int i = 1; i <= limit; ++i) {
            w.step(1, dt);
            if (c.fired > start) return i;
        }
        return -1;
    }
};

TEST_F(Scheduling, DelayZeroNeverRunsInsideTheSchedulingCall) {
    c.invoke("Fire", 0);
    EXPECT_EQ(c.fired, 0);
    EXPECT_TRUE(c.isInvoking("Fire"));
    w.step(1);
    EXPECT_EQ(c.fired, 1);
    EXPECT_FALSE(c.isInvoking("Fire"));

    // From a frame tick it runs in the same frame's pass, after the ticks.
    std::vector<std::string> j;
    c.journal = &j;
    bool once = false;
    c.onUpdate = [&](Caller& self) {
        if (once) return;
        once = true;
        self.invoke("Fire", 0);
        // `fired` is already 1 from the first half of the test, so 1 means the new call is still
        // waiting; a run inside invoke would make it 2.
        j.push_back(self.fired == 1 ? "not yet" : "ran inside");
    };
    w.step(1);
    EXPECT_EQ(j, (std::vector<std::string>{"update", "not yet", "Fire", "late"}));
}

TEST_F(Scheduling, CallsScheduledDuringThePassOrLaterWaitForTheNextPass) {
    std::vector<std::string> j;
    c.journal = &j;
    // The pass does not pick up zero-delay calls added while it runs. Otherwise an operation that
    // schedules itself with delay zero would never let the frame end.
    c.onFire = [](Caller& self) { self.invoke("Other", 0); };
    c.invoke("Fire", 0);
    w.step(1);
    EXPECT_EQ(c.other, 0);
    w.step(1);
    EXPECT_EQ(c.other, 1);

    c.onFire = nullptr;
    // Late ticks come after the frame's pass, so this call waits one frame. It then raises `other`
    // to 2 before that frame's late tick, and the condition keeps it from being scheduled again.
    c.onLate = [](Caller& self) {
        if (self.other == 1) self.invoke("Other", -5);  // negative acts as zero
    };
    j.clear();
    w.step(2);
    EXPECT_EQ(j, (std::vector<std::string>{"update", "late", "update", "Other", "late"}));
}

TEST_F(Scheduling, DelaysCountGameTime) {
    struct Case {
        float scale, delay;
        int frames;  // of 0.1 s
    };
    // At scale 0.5 a 0.1 s frame adds 0.05 s of game time, so a delay of 1 takes 20 frames. A
    // delay of 0.25 at scale 1 is still ahead after two frames (0.2) and is passed in the third
    // (0.3).
    const Case cases[] = {{1, 1, 10}, {0.5f, 1, 20}, {2, 1, 5}, {1, 0.05f, 1}, {1, 0.25f, 3}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "scale " << k.scale << " delay " << k.delay);
        w.time().setTimeScale(k.scale);
        c.invoke("Fire", k.delay);
        EXPECT_EQ(framesUntilFired(0.1f), k.frames);
    }
}

TEST_F(Scheduling, StoppedTimeHoldsDelaysButDelayZeroStillRuns) {
    w.time().setTimeScale(0);
    c.invoke("Fire", 0);
    // Due 0.1 s of game time ahead, which no number of frames reaches at scale zero. The zero
    // delay above is due at the present time, so it needs no progress.
    c.invoke("Other", 0.1f);
    w.step(1);
    EXPECT_EQ(c.fired, 1);
    w.step(100);
    EXPECT_EQ(c.other, 0);
    EXPECT_TRUE(c.isInvoking("Other"));
    w.time().setTimeScale(1);
    // Seven frames make about 0.117 s. Six would make 0.1 s and leave the result to rounding.
    w.step(7, 1.0f / 60);
    EXPECT_EQ(c.other, 1);
}

TEST_F(Scheduling, RepeatingRunsFirstAfterTheDelayThenEveryPeriod) {
    c.invokeRepeating("Fire", 0.5f, 1.0f);
    w.stepSeconds(3.05f, 0.1f);  // due at 0.5, 1.5 and 2.5
    EXPECT_EQ(c.fired, 3);
    // With 0.1 s frames, a due time of 0.5 s falls in frame 5, and each period of 1 s adds ten
    // frames.
    EXPECT_EQ(c.firedInFrame, (std::vector<int64_t>{5, 15, 25}));
    EXPECT_TRUE(c.isInvoking("Fire"));
}

TEST_F(Scheduling, RepeatingCatchesUpWithinOneFrame) {
    settle();
    c.invokeRepeating("Fire", 0, 0.01f);
    w.step(1, 0.1f);
    // The run due at 0.1 sits right on the end of the frame, so rounding decides whether it falls
    // in this frame or the next.
    EXPECT_GE(c.fired, 10);  // runs due at 0, 0.01 .. 0.1
    EXPECT_LE(c.fired, 11);
    w.step(9, 0.1f);
    // Ten frames make 1 s: 100 periods of 0.01 s plus the run at time zero.
    EXPECT_NEAR(c.fired, 101, 1);
    // One long frame: game time is held to the maximum frame time.
    int before = c.fired;
    w.step(1, 5.0f);
    // With a maximum of 1/3 s this is about 33 runs, where the full 5 s would give 500.
    EXPECT_NEAR(c.fired - before, std::round(w.time().maximumDeltaTime() / 0.01f), 1);
}

TEST_F(Scheduling, PeriodZeroRunsOnce) {
    // Zero is a valid period meaning no repeat, so it logs no error, unlike the periods refused in
    // the next test.
    c.invokeRepeating("Fire", 0.2f, 0);
    w.stepSeconds(2, 0.1f);
    EXPECT_EQ(c.fired, 1);
    EXPECT_FALSE(c.isInvoking("Fire"));
    EXPECT_EQ(w.log().errorCount(), 0u);
}

TEST_F(Scheduling, NegativeOrTinyPeriodsAreRefused) {
    // Repeats catch up within a frame, so a period of 0.00001 would mean 10,000 runs in a 0.1 s
    // frame. NAN is listed because every ordered comparison with it is false, so a plain "less
    // than the limit" test would let it through.
    const float refused[] = {-1.0f, 0.00001f, 0.000001f, -0.0f + -1e-9f, NAN};
    for (float period : refused) {
        SCOPED_TRACE(period);
        // Cleared for each period, so that the count of one error belongs to this period alone.
        w.log().clear();
        c.invokeRepeating("Fire", 0, period);
        EXPECT_FALSE(c.isInvoking("Fire"));
        EXPECT_EQ(w.log().errorCount(), 1u);
        EXPECT_TRUE(w.log().contains("refused"));
    }
    w.step(3);
    EXPECT_EQ(c.fired, 0);
    c.invokeRepeating("Fire", 0, 0.0001f);  // just above the limit
    EXPECT_TRUE(c.isInvoking("Fire"));
}

TEST_F(Scheduling, IsInvokingTracksPendingCallsPerName) {
    EXPECT_FALSE(c.isInvoking());
    c.invoke("Fire", 0.1f);
    c.invoke("Fire", 0.3f);
    EXPECT_TRUE(c.isInvoking("Fire"));
    EXPECT_FALSE(c.isInvoking("Other"));
    EXPECT_TRUE(c.isInvoking());
    bool insideSingle = true;
    c.onFire = [&](Caller& self) { insideSingle = self.isInvoking("Fire"); };
    w.step(2, 0.1f);  // the first ran; the second still pending
    EXPECT_EQ(c.fired, 1);
    EXPECT_TRUE(insideSingle);
    EXPECT_TRUE(c.isInvoking("Fire"));
    w.step(2, 0.1f);
    EXPECT_EQ(c.fired, 2);
    EXPECT_FALSE(insideSingle);  // a single call no longer counts while it runs
    EXPECT_FALSE(c.isInvoking());

    // Starts as the opposite of the expected value, so the check fails if the hook never runs. A
    // repeating call still counts as pending during its own run, because its next run is to come.
    bool insideRepeating = false;
    c.onFire = [&](Caller& self) { insideRepeating = self.isInvoking("Fire"); };
    c.invokeRepeating("Fire", 0, 0.5f);
    w.step(1);
    EXPECT_TRUE(insideRepeating);
}

TEST_F(Scheduling, CancelDropsEveryCallOfThatNameOnly) {
    c.invoke("Fire", 0.1f);
    c.invokeRepeating("Fire", 0.2f, 0.1f);
    c.invoke("Other", 0.1f);
    // Takes out the single call and the repeat together, while the call under the other name
    // stays.
    c.cancelInvoke("Fire");
    EXPECT_FALSE(c.isInvoking("Fire"));
    EXPECT_TRUE(c.isInvoking("Other"));
    w.stepSeconds(1, 0.1f);
    EXPECT_EQ(c.fired, 0);
    EXPECT_EQ(c.other, 1);

    c.invoke("Fire", 0.1f);
    c.invoke("Other", 0.1f);
    c.cancelInvoke();
    w.stepSeconds(1, 0.1f);
    EXPECT_EQ(c.fired, 0);
    EXPECT_EQ(c.other, 1);
    c.cancelInvoke("Nothing");  // nothing pending: harmless
}

TEST_F(Scheduling, RepeatingCallCancellingItselfStopsAtOnceEvenWhileCatchingUp) {
    settle();
    c.onFire = [](Caller& self) {
        // The cancellation takes effect between catch-up runs: the third run stops the rest of
        // those due in the same frame.
        if (self.fired == 3) self.cancelInvoke("Fire");
    };
    c.invokeRepeating("Fire", 0, 0.01f);  // ten due in the next frame
    w.step(1, 0.1f);
    EXPECT_EQ(c.fired, 3);
    w.step(10, 0.1f);
    EXPECT_EQ(c.fired, 3);
    EXPECT_FALSE(c.isInvoking("Fire"));
}

TEST_F(Scheduling, CancelAndScheduleAgainInsideTheCall) {
    c.onFire = [](Caller& self) {
        // Only the first run reschedules; without this the second run would schedule a third.
        if (self.fired != 1) return;
        self.cancelInvoke("Fire");
        self.invoke("Fire", 0.5f);
    };
    c.invokeRepeating("Fire", 0.1f, 0.1f);
    w.stepSeconds(2, 0.1f);
    EXPECT_EQ(c.fired, 2);  // the repeat died, the new single call ran
    // The new delay counts from the run that asked for it, so 0.5 s is five frames of 0.1 s.
    EXPECT_EQ(c.firedInFrame[1] - c.firedInFrame[0], 5);
}

TEST_F(Scheduling, CallsOutliveDisablingAndDeactivation) {
    c.invoke("Fire", 0.5f);
    c.invokeRepeating("Other", 0.1f, 0.2f);
    // Both switches are off, the component's and its object's, and the pending calls still run on
    // time.
    c.setEnabled(false);
    c.sceneObject().setActive(false);
    w.stepSeconds(1.0f, 0.1f);  // Other due at 0.1, 0.3, 0.5, 0.7 and 0.9
    EXPECT_EQ(c.fired, 1);
    EXPECT_EQ(c.other, 5);
}

TEST_F(Scheduling, CallsDieWithTheirComponent) {
    Caller& d = w.make<Caller>("deferred");
    c.invoke("Fire", 0.1f);
    c.invokeRepeating("Other", 0, 0.1f);
    d.invoke("Fire", 0.2f);
    // Covers both ways to go: c's component is destroyed at once, d's whole object through the
    // deferred destroy. The test uses neither reference afterwards.
    w.runtime().destroyImmediate(&c);
    w.runtime().destroy(&d.sceneObject());
    size_t pending = w.runtime().scheduler().pendingCount();
    EXPECT_GE(pending, 3u);  // dropped lazily, when they come due
    w.stepSeconds(1, 0.1f);
    EXPECT_EQ(w.runtime().scheduler().pendingCount(), 0u);
    EXPECT_EQ(w.log().errorCount(), 0u) << w.log().joined();
}

TEST_F(Scheduling, UnknownOperationsAndOperationsWithArgumentsAreRefused) {
    c.invoke("Nope", 0);
    c.invokeRepeating("WithArg", 0, 1);
    // Refusal happens while scheduling, so nothing becomes pending and no frame has to pass before
    // the errors are logged.
    EXPECT_FALSE(c.isInvoking());
    EXPECT_EQ(w.log().errorCount(), 2u);
    EXPECT_TRUE(w.log().contains("\"Nope\""));
    EXPECT_TRUE(w.log().contains("'caller'"));
}

// Hot paths schedule an operation looked up once; one of another type is refused even
// when this type has an operation of the same name.
TEST_F(Scheduling, LookedUpOperationsMustBeTheComponentsOwn) {
    Echo& e = w.make<Echo>("echo");
    Scheduler& s = w.runtime().scheduler();
    const OpInfo& fire = *Caller::staticType().findOp("Fire");
    // Echo has its own "Fire", so a check by name would accept this. The operation itself must
    // belong to the component's type, since this one would call a Caller method on an Echo.
    s.schedule(e, fire, 0);
    s.schedule(c, *Caller::staticType().findOp("WithArg"), 0);
    EXPECT_FALSE(e.isInvoking());
    EXPECT_FALSE(c.isInvoking());
    EXPECT_EQ(w.log().errorCount(), 2u) << w.log().joined();
    EXPECT_TRUE(
        w.log().contains("\"Fire\" is not an operation without arguments of Echo on 'echo'"));
    EXPECT_TRUE(w.log().contains("\"WithArg\""));

    s.schedule(c, fire, 0);
    s.schedule(c, fire, 0.1f);
    w.step(3, 0.1f);
    EXPECT_EQ(c.fired, 2);
    EXPECT_EQ(e.fired, 0);
    EXPECT_EQ(w.log().errorCount(), 2u);
}

TEST_F(Scheduling, DueOrderThenSchedulingOrder) {
    std::vector<std::string> j;
    c.journal = &j;
    Caller& d = w.make<Caller>("second");
    d.journal = &j;
    d.invoke("Other", 0.3f);
    c.invoke("Fire", 0.3f);
    c.invoke("Other", 0.1f);
    // Long enough to pass 0.3 s and still under the default maximum frame time of 1/3 s, so the
    // frame is not cut short.
    w.step(1, 0.32f);  // all due in one pass
    std::vector<std::string> calls;
    for (const std::string& e : j)
        if (e == "Fire" || e == "Other") calls.push_back(e);
    // c's Other is due first, at 0.1. The two calls due at 0.3 follow in the order they were
    // scheduled: d's Other, then c's Fire.
    EXPECT_EQ(calls, (std::vector<std::string>{"Other", "Other", "Fire"}));
    EXPECT_EQ(d.other, 1);
    EXPECT_EQ(c.other, 1);
}

// Calls arriving in due order, out of it, and behind calls still pending all run in due
// order, ties in the order they were scheduled.
TEST_F(Scheduling, DueOrderHoldsWhateverOrderTheCallsArriveIn) {
    struct Step {
        int tag;      // -1: step one 0.25 s frame instead
        float delay;  // for a call
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<int> expected;
    };
    // In "behind pending ones", call 0 (due 0.1) runs in the first frame. Calls 2 and 3 are then
    // added at 0.25 and fall due at 0.35 and 0.75. Call 2 runs by 0.5, where call 4 is added with
    // no delay, so it goes ahead of call 1 (0.6) and call 3.
    const Case cases[] = {
        {"ascending", {{0, 0.1f}, {1, 0.2f}, {2, 0.2f}, {3, 0.3f}, {-1, 0}, {-1, 0}}, {0, 1, 2, 3}},
        {"descending", {{0, 0.3f}, {1, 0.2f}, {2, 0.1f}, {3, 0}, {-1, 0}, {-1, 0}}, {3, 2, 1, 0}},
        {"mixed with ties",
         {{0, 0.2f}, {1, 0}, {2, 0.2f}, {3, 0.1f}, {4, 0}, {5, 0.2f}, {-1, 0}, {-1, 0}},
         {1, 4, 3, 0, 2, 5}},
        {"behind pending ones",
         {{0, 0.1f}, {1, 0.6f}, {-1, 0}, {2, 0.1f}, {3, 0.5f}, {-1, 0}, {4, 0}, {-1, 0}, {-1, 0}},
         {0, 2, 4, 1, 3}},
        {"appended behind pending ones",
         {{0, 0.1f}, {1, 0.6f}, {-1, 0}, {2, 0.7f}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}},
         {0, 1, 2}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<int> ran;
        std::vector<Caller*> callers;
        for (const Step& s : k.steps) {
            if (s.tag < 0) {
                w.step(1, 0.25f);
                continue;
            }
            // A component for each call, because a scheduled operation carries no argument and the
            // hook's tag is what tells the calls apart.
            Caller& one = w.make<Caller>("tagged");
            one.onFire = [&ran, tag = s.tag](Caller&) { ran.push_back(tag); };
            one.invoke("Fire", s.delay);
            callers.push_back(&one);
        }
        EXPECT_EQ(ran, k.expected);
        EXPECT_EQ(w.runtime().scheduler().pendingCount(), 0u);
        // The world is shared by all cases, and the hooks hold a reference to this case's `ran`,
        // so the callers must go before the next case steps it.
        for (Caller* one : callers) w.runtime().destroyImmediate(&one->sceneObject());
    }
}

TEST_F(Scheduling, CallScheduledDuringThePassGoesBeforeALaterRepeatDueAtTheSameTime) {
    std::vector<std::string> j;
    c.journal = &j;
    bool scheduled = false;
    c.onUpdate = [&](Caller& self) {
        if (scheduled) return;
        scheduled = true;
        self.invokeRepeating("Fire", 0, 0.2f);  // due now: runs in this frame's pass
    };
    c.onFire = [](Caller& self) {
        if (self.fired == 1) self.invoke("Other", 0.2f);  // due with the repeat's next run
    };
    // Fire runs at 0.25 s, and both Other and the next repeat fall due at 0.45. The repeat takes
    // its place in the order after its call returns, so Other, scheduled inside that call, comes
    // first at 0.5 s.
    w.step(2, 0.25f);
    EXPECT_EQ(
        j, (std::vector<std::string>{"update", "Fire", "late", "update", "Other", "Fire", "late"}));
}

TEST_F(Scheduling, FailingCallsAreLoggedAndRepeatsGoOn) {
    c.invokeRepeating("Broken", 0, 0.1f);
    w.step(3, 0.1f);
    // One error for each failed run; the bound is open above because a run due on the edge of a
    // frame may add one more.
    EXPECT_GE(w.log().errorCount(), 3u);
    EXPECT_TRUE(w.log().contains("MissingReferenceException in Caller.Broken on 'caller'"));
    EXPECT_TRUE(c.isInvoking("Broken"));
}

}  // namespace
}  // namespace rim::coretest
