/*
 * Writes one trace record for each wiring notification it receives while it is the installed
 * observer. The handlers describe the objects involved as JSON, add what is particular to the
 * notification and pass the result to the trace writer. A raise also looks up the listeners that
 * are switched off and reports them through onListenerReply(), so that they appear next to the
 * raise they missed.
 */
#include "app/wiring_trace.h"

#include "app/trace_writer.h"
#include "app/wiring_names.h"
#include "platform/core/action_list.h"
#include "platform/core/runtime.h"
#include "toolkit/core/events/event_listener.h"

namespace app {

namespace {

// A key present in both takes the value from `from`; a null or other non-object `from` changes
// nothing.
void merge(nlohmann::json& into, const nlohmann::json& from) {
    if (from.is_object())
        for (auto it = from.begin(); it != from.end(); ++it) into[it.key()] = it.value();
}

}  // namespace

// Compares events by address, so only listeners bound to this very object count. The reasons are
// string literals and need no freeing; the listener pointers are not owned.
std::vector<std::pair<const rim::Object*, const char*>> switchedOffListeners(
    rim::Runtime& rt, const rim::Object& event) {
    std::vector<std::pair<const rim::Object*, const char*>> out;
    for (quorvel::G_AddEventListener* l : rt.findObjectsOfType<quorvel::G_AddEventListener>(true)) {
        if (l->targetEvent.get() != &event || l->isActiveAndEnabled()) continue;
        // A disabled component on an inactive object is reported as disabled, since its own switch
        // is looked at first.
        out.emplace_back(l, l->enabled() ? "its object is inactive" : "the component is disabled");
    }
    return out;
}

WiringTrace::WiringTrace(TraceWriter& trace, rim::Runtime& rt) : trace_(trace), rt_(rt) {
    // The earlier observer is kept only to be put back; the handlers here do not forward to it.
    // Nested traces must therefore be destroyed in reverse order of creation, or an observer
    // already gone could be reinstalled.
    previous_ = rim::wiring::setObserver(this);
}

WiringTrace::~WiringTrace() {
    rim::wiring::setObserver(previous_);
}

void WiringTrace::onActionCall(const rim::CallFrame* caller, const rim::ActionCall& call) {
    nlohmann::json f = {{"owner", describeCaller(rt_, caller)},
                        {"target", describeObject(rt_, call.target.get())},
                        {"operation", call.operation}};
    // Null means there is nothing to show, so the record leaves out the key.
    nlohmann::json arg = describeArgument(rt_, call.argument);
    if (!arg.is_null()) f["argument"] = arg;
    trace_.write("action_call", std::move(f));
}

void WiringTrace::onRaise(const rim::Object& event, const rim::CallFrame* caller,
                          size_t listeners) {
    nlohmann::json f = describeObject(rt_, &event);
    // The innermost frames may belong to the event itself, and naming those would say that the
    // event raised itself.
    f["by"] = describeCaller(rt_, callerOutside(caller, &event));
    f["listeners"] = listeners;
    // Written before the loop below, so the raise comes ahead of its switched-off listeners in the
    // trace.
    trace_.write("event_raise", std::move(f));
    // Listeners switched off are not registered and so never hear the raise; name them,
    // since "why did nobody answer" is the question a designer asks here.
    for (auto [l, why] : switchedOffListeners(rt_, event))
        onListenerReply(&event, *l, rim::WiringReply::Disabled, 0, why);
}

// Event and listener share one flat record. For an asset event and a component listener that gives
// asset, type, object and component, followed by answers and then either delay or why.
void WiringTrace::onListenerReply(const rim::Object* event, const rim::Object& listener,
                                  rim::WiringReply reply, float delay, std::string_view detail) {
    nlohmann::json f = describeObject(rt_, event);
    if (f.is_null()) f = nlohmann::json::object();
    merge(f, describeObject(rt_, &listener));
    f["answers"] = reply == rim::WiringReply::Answers;
    if (reply == rim::WiringReply::Answers)
        f["delay"] = delay;
    else
        f["why"] = rim::wiringReplyName(reply);
    if (!detail.empty()) f["detail"] = std::string(detail);
    trace_.write("event_listener", std::move(f));
}

void WiringTrace::onAnswer(const rim::Object* event, const rim::Object& listener) {
    nlohmann::json f = describeObject(rt_, event);
    // The event may be null; the record then describes the listener alone.
    if (f.is_null()) f = nlohmann::json::object();
    merge(f, describeObject(rt_, &listener));
    trace_.write("event_answer", std::move(f));
}

void WiringTrace::onTriggerRefused(const rim::Object& component, std::string_view operation,
                                   rim::WiringReply why) {
    nlohmann::json f = describeObject(rt_, &component);
    f["operation"] = std::string(operation);
    // Uses the same reply names as onListenerReply(), so a reason reads alike in both kinds of
    // record.
    f["why"] = rim::wiringReplyName(why);
    trace_.write("trigger_refused", std::move(f));
}

}  // namespace app
