/*
 * Receives the runtime's wiring callbacks and keeps them as finished lines of text in a fixed ring
 * buffer. attach installs the log as observer and detach puts back the one it replaced; in
 * between, each callback formats its text and passes it to add. Entries hold text and no object
 * pointers, so they stay readable after the objects are gone.
 */
#include "app/inspector/wiring_log.h"

#include "app/wiring_names.h"
#include "app/wiring_trace.h"
#include "platform/core/action_list.h"
#include "platform/core/runtime.h"

namespace app {

namespace {

std::string callerText(rim::Runtime& rt, const rim::CallFrame* f) {
    if (!f) return "(outside any call)";
    return objectText(rt, f->object) + "." + std::string(f->operation);
}

}  // namespace

void WiringLog::attach() {
    if (attached_) return;
    previous_ = rim::wiring::setObserver(this);
    attached_ = true;
}

void WiringLog::detach() {
    if (!attached_) return;
    // Puts previous_ back whatever is installed now, so observers that replace one another must be
    // removed in reverse order.
    rim::wiring::setObserver(previous_);
    previous_ = nullptr;
    attached_ = false;
}

void WiringLog::add(Kind kind, std::string text) {
    // next_ is the slot to overwrite, which is the oldest line once the buffer is full. After 401
    // adds, next_ is 1 and count_ is 400, so at(0) reads slot (1 + 400 - 400 + 0) % 400 = 1, the
    // second line written.
    Entry& e = entries_[next_];
    e.time = rt_.time().timeAsDouble();
    e.kind = kind;
    e.text = std::move(text);
    next_ = (next_ + 1) % kCapacity;
    if (count_ < kCapacity) ++count_;
}

void WiringLog::onActionCall(const rim::CallFrame* caller, const rim::ActionCall& call) {
    nlohmann::json arg = describeArgument(rt_, call.argument);
    add(Kind::Call, callerText(rt_, caller) + " -> " + objectText(rt_, call.target.get()) + "." +
                        call.operation + (arg.is_null() ? "" : "(" + arg.dump() + ")"));
}

void WiringLog::onRaise(const rim::Object& event, const rim::CallFrame* caller, size_t n) {
    add(Kind::Raise, "raise " + objectText(rt_, &event) + " by " +
                         callerText(rt_, callerOutside(caller, &event)) + ", " + std::to_string(n) +
                         " listener(s)");
    for (auto [l, why] : switchedOffListeners(rt_, event))
        add(Kind::NoReply, "  " + objectText(rt_, l) + " does not answer: disabled (" + why + ")");
}

void WiringLog::onListenerReply(const rim::Object* event, const rim::Object& listener,
                                rim::WiringReply reply, float delay, std::string_view detail) {
    if (reply == rim::WiringReply::Answers) {
        // to_string gives six decimals and four characters are kept: 0.5 shows as "0.50", 12.5 as
        // "12.5".
        add(Kind::Reply, "  " + objectText(rt_, &listener) + " answers in " +
                             std::to_string(delay).substr(0, 4) + " s");
        return;
    }
    add(Kind::NoReply, "  " + objectText(rt_, &listener) +
                           " does not answer: " + rim::wiringReplyName(reply) +
                           (detail.empty() ? "" : " (" + std::string(detail) + ")"));
}

void WiringLog::onAnswer(const rim::Object* event, const rim::Object& listener) {
    add(Kind::Answer, "answer " + objectText(rt_, &listener) + " to " + objectText(rt_, event));
}

void WiringLog::onTriggerRefused(const rim::Object& component, std::string_view operation,
                                 rim::WiringReply why) {
    add(Kind::Refused, objectText(rt_, &component) + "." + std::string(operation) +
                           " not scheduled: " + rim::wiringReplyName(why));
}

}  // namespace app
