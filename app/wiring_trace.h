#pragma once

#include "platform/core/wiring_observer.h"

namespace rim {
class Runtime;
}

#include <utility>
#include <vector>

namespace app {

class TraceWriter;

// Listeners of `event` that are switched off (component disabled or object inactive), so
// not registered and never asked: with why, for the trace and the inspector.
std::vector<std::pair<const rim::Object*, const char*>> switchedOffListeners(
    rim::Runtime& rt, const rim::Object& event);

// Writes how the scene's wiring fired into the trace: each raise of an event asset with
// who raised it, each listener's reply (and why it did not answer), each answer as it
// runs, each ActionList call with its owner, target and argument, and each delayed
// trigger that refused to fire. Attached for as long as it lives.
class WiringTrace : public rim::WiringObserver {
public:
    WiringTrace(TraceWriter& trace, rim::Runtime& rt);
    ~WiringTrace() override;
    WiringTrace(const WiringTrace&) = delete;
    WiringTrace& operator=(const WiringTrace&) = delete;

    void onActionCall(const rim::CallFrame* caller, const rim::ActionCall& call) override;
    void onRaise(const rim::Object& event, const rim::CallFrame* caller, size_t listeners) override;
    void onListenerReply(const rim::Object* event, const rim::Object& listener,
                         rim::WiringReply reply, float delay, std::string_view detail) override;
    void onAnswer(const rim::Object* event, const rim::Object& listener) override;
    void onTriggerRefused(const rim::Object& component, std::string_view operation,
                          rim::WiringReply why) override;

private:
    TraceWriter& trace_;
    rim::Runtime& rt_;
    rim::WiringObserver* previous_ = nullptr;
};

}  // namespace app
