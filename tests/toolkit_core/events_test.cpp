/*
 * Tests an event asset and the listeners that register with it while they are enabled. Raising the
 * event walks its listener list from the end; each listener decides at that moment whether to
 * answer and schedules its response after its own delay. The tests then step the world and read
 * either the shared order list or a probe's hit times. Calling a listener's own TriggerEvent skips
 * the schedule and responds at once.
 */
#include <gtest/gtest.h>

#include "tests/toolkit_core/toolkit_probe.h"
#include "toolkit/core/events/event_listener.h"
#include "toolkit/core/events/game_event.h"

namespace quorvel {
namespace {

using Mode = G_AddEventListener::conditionType;

// An event asset and listeners that each answer into one shared order list.
class EventTest : public ::testing::Test {
protected:
    rim::testing::TestWorld w;
    E_GameEvent event;
    std::vector<std::string> order;

    // The event is set inside the makeWith callback because a listener registers when it is
    // enabled, which happens before makeWith returns. The probe carries the listener's name, and
    // that name is what lands in order.
    G_AddEventListener& listener(const std::string& name, Mode mode = Mode::NoCondition,
                                 float delay = 0) {
        testing::Probe& p = testing::makeProbe(w, name);
        p.order = &order;
        return testing::makeWith<G_AddEventListener>(w, name + "-listener",
                                                     [&](G_AddEventListener& l) {
                                                         l.targetEvent = &event;
                                                         l.selectCondition = mode;
                                                         l.delayTime.setConstant(delay);
                                                         testing::bind(l.responseEvents, p);
                                                     });
    }
    testing::Probe& probeOf(G_AddEventListener& l) {
        // The unchecked cast holds because listener() binds a probe as the first call; a listener
        // with another first binding must not be passed here.
        return *static_cast<testing::Probe*>(l.responseEvents.calls[0].target.get());
    }
};

TEST_F(EventTest, LastRegisteredAnswersFirst) {
    listener("A");
    listener("B");
    listener("C");
    event.TriggerEvent();
    EXPECT_TRUE(order.empty());  // answers are scheduled calls, never inside the raise
    w.step(1);
    EXPECT_EQ(order, (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(EventTest, ReEnabledListenerMovesToTheEnd) {
    G_AddEventListener& a = listener("A");
    listener("B");
    // Disabling takes A out of the list and enabling appends it, so the list becomes B, A. Walked
    // from the end, A now answers first.
    a.setEnabled(false);
    a.setEnabled(true);
    ASSERT_EQ(event.listeners.size(), 2u);
    event.TriggerEvent();
    w.step(1);
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B"}));
}

TEST_F(EventTest, TwoRaisesWithinTheDelayGiveTwoAnswers) {
    G_AddEventListener& l = listener("A", Mode::NoCondition, 0.5f);
    const float dt = 0.01f;
    event.TriggerEvent();  // at 0
    w.stepSeconds(0.1f, dt);
    event.TriggerEvent();  // at 0.1
    w.stepSeconds(1.0f, dt);
    const auto& t = probeOf(l).times;
    ASSERT_EQ(t.size(), 2u);
    // The tolerance is one 0.01 s frame plus a little for rounding, since a call can only run on a
    // frame.
    EXPECT_NEAR(t[0], 0.5, 0.011);
    EXPECT_NEAR(t[1], 0.6, 0.011);
}

TEST_F(EventTest, ConditionIsReadAtTheRaise) {
    Var_Boolean flag;
    G_AddEventListener& l = listener("A", Mode::UseCondition, 0.5f);
    l.responseCondition.useVariable(&flag);
    event.TriggerEvent();  // false now
    // The condition is not read again when the delay ends, so turning true now cannot bring the
    // answer back.
    flag.Value = true;     // true before the delay would end
    w.stepSeconds(1);
    EXPECT_EQ(probeOf(l).hits(), 0);

    event.TriggerEvent();
    w.stepSeconds(1);
    EXPECT_EQ(probeOf(l).hits(), 1);
}

TEST_F(EventTest, ModeNothingNeverAnswers) {
    G_AddEventListener& l = listener("A", Mode::Nothing);
    EXPECT_EQ(event.listeners.size(), 1u);  // registered, but silent
    event.TriggerEvent();
    w.step(5);
    EXPECT_EQ(probeOf(l).hits(), 0);
}

TEST_F(EventTest, DisabledListenerKeepsItsPendingAnswerButHearsNoMore) {
    G_AddEventListener& l = listener("A", Mode::NoCondition, 1.0f);
    const float dt = 0.01f;
    event.TriggerEvent();
    w.stepSeconds(0.1f, dt);
    // Disabling stops the listener from hearing later raises but does not cancel the call already
    // scheduled, which still arrives 1.0 s after the raise.
    l.setEnabled(false);
    EXPECT_TRUE(event.listeners.empty());
    w.stepSeconds(1.0f, dt);
    ASSERT_EQ(probeOf(l).hits(), 1);
    EXPECT_NEAR(probeOf(l).times[0], 1.0, 0.011);

    event.TriggerEvent();
    w.stepSeconds(2.0f, dt);
    EXPECT_EQ(probeOf(l).hits(), 1);
}

TEST_F(EventTest, RegisterIsIdempotentAndUnregisterOfStrangerIsHarmless) {
    G_AddEventListener& a = listener("A");
    G_AddEventListener& b = listener("B");
    // A is already in the list through its enable; a second entry would make it answer twice to
    // one raise.
    event.RegisterEvent(&a);
    EXPECT_EQ(event.listeners.size(), 2u);
    b.setEnabled(false);
    // Disabling has just removed B, so this call finds nothing to remove and must leave A in
    // place.
    event.UnRegisterEvent(&b);  // not registered any more
    ASSERT_EQ(event.listeners.size(), 1u);
    EXPECT_EQ(event.listeners[0].get(), &a);
}

TEST_F(EventTest, ListenerWithoutEventOnlyAnswersDirectCalls) {
    testing::Probe& p = testing::makeProbe(w);
    auto& l = testing::makeWith<G_AddEventListener>(w, "lonely", [&](G_AddEventListener& x) {
        x.selectCondition = Mode::NoCondition;
        testing::bind(x.responseEvents, p);
    });
    event.TriggerEvent();  // no listeners at all: nothing
    w.step(2);
    EXPECT_EQ(p.hits(), 0);
    // Answers inside the call, without a step, and needs no event to be set.
    l.TriggerEvent();
    EXPECT_EQ(p.hits(), 1);
    EXPECT_EQ(w.log().errorCount(), 0u);
}

TEST_F(EventTest, DestroyedListenerLeavesTheList) {
    G_AddEventListener& a = listener("A");
    listener("B");
    w.runtime().destroy(&a.sceneObject());
    // The step lets the destruction take effect, after which the list no longer holds A.
    w.step(1);
    EXPECT_EQ(event.listeners.size(), 1u);
    event.TriggerEvent();
    w.step(1);
    EXPECT_EQ(order, (std::vector<std::string>{"B"}));
}

TEST_F(EventTest, BrokenListenerDoesNotSilenceTheOthers) {
    listener("A");
    G_AddEventListener& broken = listener("B", Mode::UseCondition);
    // The condition now points to a variable that is not set, so reading it fails during the
    // raise. B is second in the walk C, B, A; A's answer shows that the failure ends B's turn
    // only.
    broken.responseCondition.useConstant = false;  // no variable
    listener("C");
    event.TriggerEvent();
    w.step(1);
    EXPECT_EQ(order, (std::vector<std::string>{"C", "A"}));
    EXPECT_EQ(w.log().errorCount(), 1u);
    EXPECT_TRUE(testing::onlyMissingReferenceErrors(w.log())) << w.log().joined();
}

}  // namespace
}  // namespace quorvel
