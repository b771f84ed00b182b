/*
 * Tests for coroutine routines started on a component: when they resume, what stops them and what
 * happens when they fail. The small routines at the top count or journal their progress, and the
 * fixture gives them a world with a host recorder, so their entries land in the same journal as
 * the host's own ticks. A test starts a routine, which runs to its first wait inside startRoutine,
 * then steps the world a known number of frames and checks counts or order.
 */
#include <gtest/gtest.h>

#include "platform/testing/test_world.h"
#include "tests/core/recorder.h"

namespace rim::coretest {
namespace {

using Journal = std::vector<std::string>;

// Sets a flag when the routine's frame is destroyed (finished or stopped).
struct OnExit {
    bool* flag;
    ~OnExit() { *flag = true; }
};

// The reference parameter is kept in the coroutine frame, so the counter has to outlive the
// routine. It reads 1 after the start and one more for each frame.
Routine everyFrame(int& n) {
    for (;;) {
        ++n;
        co_await waitFrame();
    }
}

// Records the frame count after one wait.
Routine waitOnce(WaitAwaiter wait, const Time& time, int64_t& resumedAt) {
    co_await wait;
    resumedAt = time.frameCount();
}

Routine fixedTicks(const Time& time, Journal& j) {
    for (;;) {
        co_await waitFixedTick();
        j.push_back(time.inFixedStep() && time.deltaTime() == 0.02f ? "fixed ok" : "fixed wrong");
    }
}

Routine endOfFrames(Journal& j, int times) {
    for (int i = 0; i < times; ++i) {
        co_await waitEndOfFrame();
        j.push_back("routine.end");
    }
}

Routine child(Journal& j, int frames) {
    j.push_back("child begins");
    for (int i = 0; i < frames; ++i) co_await waitFrame();
    j.push_back("child ends");
}

Routine parent(Journal& j, int childFrames) {
    j.push_back("parent begins");
    co_await child(j, childFrames);
    j.push_back("parent resumes");
    co_await waitFrame();
    j.push_back("parent ends");
}

// Counts like everyFrame, but keeps an OnExit in its frame, so a test can see the moment the frame
// is freed.
Routine guarded(bool& exited, int& n) {
    OnExit exit{&exited};
    for (;;) {
        ++n;
        co_await waitFrame();
    }
}

// Waits once first, so the failure comes in a step of the world and not inside startRoutine. The
// counter is reached only if the reference still holds.
Routine reachThrough(Ref<Transform> target, int& after) {
    co_await waitFrame();
    target->setLocalPosition({});
    ++after;
}

class Routines : public ::testing::Test {
protected:
    Journal j;  // outlives the world: its teardown still writes to it
    testing::TestWorld w;
    // Members are initialised in order of declaration, and makeHost uses both j and w, so this has
    // to stay below them.
    Recorder& host = makeHost();
    const Time& time = w.time();

    Recorder& makeHost() {
        Recorder& r = w.make<Recorder>("host");
        r.journal = &j;
        return r;
    }
};

TEST_F(Routines, RunToTheFirstWaitAtOnceThenOncePerFrame) {
    int n = 0;
    RoutineHandle h = host.startRoutine(everyFrame(n));
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(h);
    EXPECT_TRUE(w.runtime().routines().isRunning(h));
    w.step(4);
    EXPECT_EQ(n, 5);
}

TEST_F(Routines, WaitsInScaledAndRealTime) {
    struct Case {
        float scale;
        bool real;
        float seconds;
        int frames;  // of 0.1 s until it resumes; 0: not within 100 frames
    };
    // Game time needs seconds / (0.1 x scale) frames, so scale 0.5 takes 1 / 0.05 = 20. Real time
    // ignores the scale and takes 10 frames for 1 s, even at scale 0.
    const Case cases[] = {
        {1, false, 1, 10}, {0.5f, false, 1, 20}, {2, false, 1, 5}, {0, false, 1, 0},
        {1, true, 1, 10},  {0.5f, true, 1, 10},  {2, true, 1, 10}, {0, true, 1, 10},
        {1, false, 0, 1},  {1, true, 0, 1},  // zero waits a frame, never resumes at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "scale " << c.scale << (c.real ? " real " : " game ") << c.seconds);
        w.time().setTimeScale(c.scale);
        int64_t from = time.frameCount(), resumedAt = -1;
        RoutineHandle h = host.startRoutine(waitOnce(
            c.real ? waitRealSeconds(c.seconds) : waitSeconds(c.seconds), time, resumedAt));
        EXPECT_EQ(resumedAt, -1);
        w.step(100, 0.1f);
        if (c.frames == 0) {
            EXPECT_EQ(resumedAt, -1);
            // This routine would still be waiting when a later case sets the scale above zero, and
            // would then write to a resumedAt that is out of scope.
            host.stopRoutine(h);
        } else {
            EXPECT_EQ(resumedAt - from, c.frames);
        }
    }
}

TEST_F(Routines, ScaleChangedDuringAWaitTakesEffectAtOnce) {
    int64_t from = time.frameCount(), resumedAt = -1;
    host.startRoutine(waitOnce(waitSeconds(1), time, resumedAt));
    w.step(5, 0.1f);  // half a second of game time
    // Half a second is still owed. At 0.05 s a frame that takes 10 more frames, so 9 are not
    // enough and the total is 15.
    w.time().setTimeScale(0.5f);
    w.step(9, 0.1f);
    EXPECT_EQ(resumedAt, -1);
    w.step(1, 0.1f);
    EXPECT_EQ(resumedAt - from, 15);
}

TEST_F(Routines, FixedTickWaitsResumeInsideThePhysicsStep) {
    host.startRoutine(fixedTicks(time, j));
    j.clear();
    w.step(4, 0.01f);  // a physics step every other frame
    EXPECT_EQ(only(j, {"update"}).size(), 4u);
    EXPECT_EQ(std::count(j.begin(), j.end(), "fixed ok"), 2);
    EXPECT_EQ(std::count(j.begin(), j.end(), "fixed wrong"), 0);
    j.clear();
    w.time().setTimeScale(0);  // no physics steps at all
    w.step(10, 0.02f);
    EXPECT_EQ(std::count(j.begin(), j.end(), "fixed ok"), 0);
}

TEST_F(Routines, EndOfFrameWaitsResumeAfterTheGuiPass) {
    w.step(1);
    j.clear();
    host.startRoutine(endOfFrames(j, 2));
    w.step(1, 0.01f);
    EXPECT_EQ(except(j, {"fixed"}),
              (Journal{"host.update", "host.late", "host.gui", "routine.end"}));
    j.clear();
    w.step(1, 0.01f);  // waiting again from the end-of-frame pass: the next frame's end
    EXPECT_EQ(except(j, {"fixed"}),
              (Journal{"host.update", "host.late", "host.gui", "routine.end"}));
    j.clear();
    w.step(1, 0.01f);
    EXPECT_EQ(except(j, {"fixed"}), (Journal{"host.update", "host.late", "host.gui"}));
}

TEST_F(Routines, WaitUntilChecksEachFrameAndAFailingConditionEndsTheRoutine) {
    bool ready = false;
    int64_t resumedAt = -1;
    // A coroutine lambda reaches its captures through the lambda object, so it is held in a local
    // that outlives the routine instead of being called as a temporary.
    auto routine = [&]() -> Routine {
        co_await waitUntil([&] { return ready; });
        resumedAt = time.frameCount();
    };
    host.startRoutine(routine());
    w.step(3);
    EXPECT_EQ(resumedAt, -1);
    ready = true;
    int64_t now = time.frameCount();
    w.step(1);
    EXPECT_EQ(resumedAt, now + 1);

    Ref<Transform> gone(&w.create("gone").transform());
    w.runtime().destroyImmediate(&gone->sceneObject());
    int checks = 0;
    auto failing = [&]() -> Routine {
        co_await waitFrame();
        co_await waitUntil([&] {
            ++checks;
            // The first check stops at checks > 1 and returns false without touching gone. The
            // second throws, and the count staying at 2 over five steps shows the routine is not
            // checked again.
            return checks > 1 && gone->position().x > 0;  // throws from the second check on
        });
    };
    RoutineHandle h = host.startRoutine(failing());
    w.step(5);
    EXPECT_EQ(checks, 2);
    EXPECT_FALSE(w.runtime().routines().isRunning(h));
    EXPECT_EQ(w.log().errorCount(), 1u) << w.log().joined();
    EXPECT_TRUE(w.log().contains("MissingReferenceException in Recorder.routine wait on 'host'"));
}

TEST_F(Routines, AwaitingAnotherRoutineResumesRightAfterItEnds) {
    host.startRoutine(parent(j, 2));
    EXPECT_EQ(j, (Journal{"parent begins", "child begins"}));
    j.clear();
    // The child's two waits end in the second frame, after update and before late update, and the
    // parent goes on at that same point without losing a frame.
    w.step(2, 0.01f);
    EXPECT_EQ(except(j, {"fixed"}),
              (Journal{"host.start", "host.update", "host.late", "host.gui", "host.update",
                       "child ends", "parent resumes", "host.late", "host.gui"}));
    j.clear();
    w.step(1, 0.01f);
    EXPECT_EQ(std::count(j.begin(), j.end(), "parent ends"), 1);

    // A child that needs no wait does not suspend its parent.
    j.clear();
    host.startRoutine(parent(j, 0));
    EXPECT_EQ(j, (Journal{"parent begins", "child begins", "child ends", "parent resumes"}));
}

TEST_F(Routines, StopOneOrAll) {
    int a = 0, b = 0;
    RoutineHandle ha = host.startRoutine(everyFrame(a));
    host.startRoutine(everyFrame(b));
    w.step(2);
    host.stopRoutine(ha);
    w.step(2);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);
    host.stopAllRoutines();
    w.step(2);
    EXPECT_EQ(b, 5);
    EXPECT_EQ(w.runtime().routines().count(), 0u);
    host.stopRoutine(ha);  // already stopped: harmless
    host.stopRoutine({});
}

TEST_F(Routines, StoppingFromInsideEndsAtTheNextWaitAndFreesTheFrame) {
    bool exited = false;
    int n = 0;
    RoutineHandle self{};
    auto selfStopping = [&]() -> Routine {
        OnExit exit{&exited};
        // startRoutine has not returned yet on the first run, so self is still empty; after this
        // wait it holds the handle.
        co_await waitFrame();
        host.stopRoutine(self);
        ++n;  // the current step still finishes
        co_await waitFrame();
        ++n;
    };
    self = host.startRoutine(selfStopping());
    w.step(3);
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(exited);
}

TEST_F(Routines, StoppingAParentStopsTheChildItWaitsFor) {
    RoutineHandle h = host.startRoutine(parent(j, 5));
    w.step(1);
    host.stopRoutine(h);
    // The parent and the child it waits for are both gone at once; the ten frames that follow
    // would have been enough for the child to finish.
    EXPECT_EQ(w.runtime().routines().count(), 0u);
    w.step(10);
    EXPECT_EQ(std::count(j.begin(), j.end(), "child ends"), 0);
}

TEST_F(Routines, DeactivationStopsThemAndDisablingDoesNot) {
    SceneObject& top = w.create("top");
    SceneObject& o = w.create("o", {}, &top);
    Recorder& r = w.add<Recorder>(o);
    int kept = 0, stopped = 0, underParent = 0;
    bool exited = false;
    r.startRoutine(everyFrame(kept));
    r.setEnabled(false);
    w.step(2);
    EXPECT_EQ(kept, 3);  // a disabled component's routines run on

    r.startRoutine(guarded(exited, stopped));
    o.setActive(false);
    EXPECT_TRUE(exited);
    o.setActive(true);
    w.step(2);
    EXPECT_EQ(stopped, 1);  // never resumed, even once active again
    EXPECT_EQ(kept, 3);

    r.startRoutine(everyFrame(underParent));
    // No frame passes between the two calls, so the routine must be stopped by the change itself
    // and not by a check in the next step.
    top.setActive(false);  // an ancestor going inactive counts
    top.setActive(true);
    w.step(2);
    EXPECT_EQ(underParent, 1);

    o.setActive(false);
    RoutineHandle refused = r.startRoutine(everyFrame(kept));
    EXPECT_FALSE(refused);
    EXPECT_TRUE(w.log().contains("'o' is inactive"));
}

TEST_F(Routines, DestroyingTheComponentStopsThem) {
    Recorder& r = w.make<Recorder>("short-lived");
    bool exited = false;
    int n = 0;
    r.startRoutine(guarded(exited, n));
    w.runtime().destroyImmediate(&r);
    EXPECT_TRUE(exited);
    w.step(2);
    EXPECT_EQ(n, 1);

    Recorder& later = w.make<Recorder>("later");
    bool exited2 = false;
    later.startRoutine(guarded(exited2, n));
    // This destroys the whole object and takes effect by the end of the step, so the flag is
    // checked after it.
    w.runtime().destroy(&later.sceneObject());
    w.step(1);
    EXPECT_TRUE(exited2);
}

TEST_F(Routines, WaitsUseTheClocksOfTheirOwnRuntime) {
    // After 100 steps this clock reads about 10 s. A wait that took its deadline from the current
    // runtime would lie far beyond the 1 s that the steps below add.
    Runtime other;  // newer, so current outside any step, and far ahead in time
    for (int i = 0; i < 100; ++i) other.step(0.1f);
    int64_t from = time.frameCount(), resumedAt = -1;
    host.startRoutine(waitOnce(waitSeconds(1), time, resumedAt));
    host.startRoutine(parent(j, 1));
    w.step(10, 0.1f);
    EXPECT_EQ(resumedAt - from, 10);
    EXPECT_EQ(std::count(j.begin(), j.end(), "child ends"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "parent ends"), 1);
}

TEST_F(Routines, AFailingStepIsLoggedAndEndsOnlyThatRoutine) {
    Ref<Transform> gone(&w.create("gone").transform());
    w.runtime().destroyImmediate(&gone->sceneObject());
    int after = 0, other = 0;
    RoutineHandle bad = host.startRoutine(reachThrough(gone, after));
    host.startRoutine(everyFrame(other));
    w.step(3);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(w.runtime().routines().isRunning(bad));
    // One count at the start and three frames give 4, so the failing routine that was started
    // before it did not hold it up.
    EXPECT_EQ(other, 4);
    EXPECT_EQ(w.log().errorCount(), 1u);
    EXPECT_TRUE(w.log().contains("MissingReferenceException in Recorder.routine on 'host'"));
}

}  // namespace
}  // namespace rim::coretest
