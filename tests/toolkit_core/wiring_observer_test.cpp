// What the wiring observer hook reports: who raised an event, each listener's reply and
// why it did not answer, the answers as they run, ActionList calls with their owner, and
// delayed triggers refused while a call is pending.
#include <gtest/gtest.h>

#include "platform/core/action_list.h"
#include "platform/core/wiring_observer.h"
#include "tests/toolkit_core/toolkit_probe.h"
#include "toolkit/core/events/event_listener.h"
#include "toolkit/core/events/game_event.h"
#include "toolkit/core/events/lifecycle_triggers.h"

namespace quorvel {
namespace {

using Mode = G_AddEventListener::conditionType;

// A component is reported under the name of the scene object it sits on, so "Starter" in the
// expected lines is the object and not its G_AddOnStart. Everything else, such as an event, gives
// its own name, and null gives "-". The kind is checked before the static_cast, which would be
// invalid for an object that is not a component.
std::string nameOf(const rim::Object* o) {
    if (!o) return "-";
    if (o->typeInfo().kind == rim::TypeKind::Component)
        return std::string(static_cast<const rim::Component*>(o)->sceneObject().objectName());
    return std::string(o->objectName());
}

// Writes each report as one line of text.
class Recorder : public rim::WiringObserver {
public:
    // The observer is one global slot, and the destructor sets it to null instead of putting an
    // earlier one back. Keep one Recorder alive at a time: the end of an inner one would also
    // detach the outer.
    Recorder() { rim::wiring::setObserver(this); }
    ~Recorder() override { rim::wiring::setObserver(nullptr); }
    std::vector<std::string> lines;

    void onActionCall(const rim::CallFrame* caller, const rim::ActionCall& call) override {
        lines.push_back("call " +
                        (caller ? nameOf(caller->object) + "." + std::string(caller->operation)
                                : std::string("-")) +
                        " -> " + nameOf(call.target.get()) + "." + call.operation);
    }
    // Frames that belong to the event itself are skipped, because its own TriggerEvent call is the
    // innermost one. With frames scored.TriggerEvent inside Starter.TriggerEvents, the line reads
    // "by Starter.TriggerEvents". If no other frame is left, the raiser is "-".
    void onRaise(const rim::Object& event, const rim::CallFrame* caller, size_t n) override {
        while (caller && caller->object == &event) caller = caller->outer;
        lines.push_back("raise " + nameOf(&event) + " by " +
                        (caller ? nameOf(caller->object) + "." + std::string(caller->operation)
                                : std::string("-")) +
                        " to " + std::to_string(n));
    }
    void onListenerReply(const rim::Object* event, const rim::Object& l, rim::WiringReply r,
                         float delay, std::string_view detail) override {
        lines.push_back("reply " + nameOf(&l) + " " + rim::wiringReplyName(r) +
                        (detail.empty() ? "" : " (" + std::string(detail) + ")"));
    }
    void onAnswer(const rim::Object* event, const rim::Object& l) override {
        lines.push_back("answer " + nameOf(&l));
    }
    void onTriggerRefused(const rim::Object& c, std::string_view op,
                          rim::WiringReply why) override {
        lines.push_back("refused " + nameOf(&c) + "." + std::string(op) + " " +
                        rim::wiringReplyName(why));
    }
};

class WiringObserverTest : public ::testing::Test {
protected:
    rim::testing::TestWorld w;
    E_GameEvent event;

    // Each listener gets a probe named after it, so a call line such as "Always probe.Hit" shows
    // which listener answered. The fields are set while the object is inactive, so the listener
    // wakes with its event and mode in place.
    G_AddEventListener& listener(const std::string& name, Mode mode) {
        testing::Probe& p = testing::makeProbe(w, name + " probe");
        return testing::makeWith<G_AddEventListener>(w, name, [&](G_AddEventListener& l) {
            l.targetEvent = &event;
            l.selectCondition = mode;
            testing::bind(l.responseEvents, p);
        });
    }
};

// The listeners are made in the order Always, Gated, Off and reply in the reverse order. The raise
// counts all 3, including the two that then decline, and only the one that answers gets an
// "answer" line and a call to its probe.
TEST_F(WiringObserverTest, ARaiseNamesItsRaiserAndEveryReplyInWalkOrder) {
    event.setName("scored");
    listener("Always", Mode::NoCondition);
    G_AddEventListener& gated = listener("Gated", Mode::UseCondition);
    Var_Boolean flag;
    gated.responseCondition.useVariable(&flag);
    listener("Off", Mode::Nothing);
    // Raised from a lifecycle trigger's list, so the raiser is that trigger's call.
    auto& start = testing::makeWith<G_AddOnStart>(w, "Starter", [&](G_AddOnStart& s) {
        s.delayTime = 0;
        s.targetEvents.add(&event, "TriggerEvent");
    });
    (void)start;
    // Attached after the set-up but before the first step, so the start trigger's call is the
    // first line recorded.
    Recorder rec;
    w.step(3);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{
                             "call Starter.TriggerEvents -> scored.TriggerEvent",
                             "raise scored by Starter.TriggerEvents to 3",
                             "reply Off disabled (selectCondition is Nothing)",
                             "reply Gated condition false (responseCondition reads false)",
                             "reply Always answers",
                             "answer Always",
                             "call Always.TriggerEvent -> Always probe.Hit",
                         }));
}

TEST_F(WiringObserverTest, APendingTriggerIsReportedAsRefused) {
    // Waking the object enables the block, which schedules its trigger one second ahead. No step
    // is run, so that call is still pending when the next one is asked for.
    auto& t =
        testing::makeWith<G_AddOnEnable>(w, "Enabler", [](G_AddOnEnable& e) { e.delayTime = 1; });
    Recorder rec;
    t.OnTriggerEvents();  // the enable already scheduled one
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"refused Enabler.TriggerEvents pending"}));
}

TEST_F(WiringObserverTest, NothingIsRecordedOnceDetached) {
    listener("Always", Mode::NoCondition);
    { Recorder rec; }
    EXPECT_EQ(rim::wiring::observer(), nullptr);
    // The raise has to work with no observer set, and afterwards no call frame may be left as the
    // current one.
    event.TriggerEvent();
    w.step(1);
    EXPECT_EQ(rim::wiring::currentCall(), nullptr);
}

}  // namespace
}  // namespace quorvel
