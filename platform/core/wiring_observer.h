#pragma once

#include <cstddef>
#include <string_view>

namespace rim {

class Object;
struct ActionCall;

// One call the engine is making on an object (a lifecycle moment, a scheduled call, an
// ActionList entry), linked to the call it runs inside. Kept only while a wiring observer
// is attached, so that an observer can name who raised an event or invoked a list.
struct CallFrame {
    const Object* object = nullptr;
    std::string_view operation;
    const CallFrame* outer = nullptr;
};

// How a listener or a delayed trigger replied when it was asked to answer.
enum class WiringReply { Answers, Disabled, ConditionFalse, Pending };
const char* wiringReplyName(WiringReply r);

// Sees how designer wiring fires: events raised, listeners' replies, ActionList calls.
// Tools attach one (the trace, the inspector); with none attached each hook is one test
// of a null pointer and nothing is allocated.
class WiringObserver {
public:
    virtual ~WiringObserver() = default;
    // An ActionList is about to make `call`; `caller` is the call the list runs inside.
    virtual void onActionCall(const CallFrame* caller, const ActionCall& call) = 0;
    // An event asset is raised, before its `listeners` are walked.
    virtual void onRaise(const Object& event, const CallFrame* caller, size_t listeners) = 0;
    // One listener's reply to a raise of `event` (null when it was called directly).
    // `delay` is the answer's delay when it answers; `detail` says more when it does not.
    virtual void onListenerReply(const Object* event, const Object& listener, WiringReply reply,
                                 float delay, std::string_view detail) = 0;
    // A listener's scheduled answer runs now.
    virtual void onAnswer(const Object* event, const Object& listener) = 0;
    // A delayed trigger was asked to fire but did not (for now: a call is still pending).
    virtual void onTriggerRefused(const Object& component, std::string_view operation,
                                  WiringReply why) = 0;
};

namespace wiring {
namespace detail {
inline WiringObserver* observer = nullptr;
inline const CallFrame* top = nullptr;
// Out of line: the frame lives on the caller's stack until the matching pop.
void push(CallFrame* frame);
void pop(const CallFrame* frame);
}  // namespace detail

inline WiringObserver* observer() {
    return detail::observer;
}
// The innermost call being made, while an observer is attached; else null.
inline const CallFrame* currentCall() {
    return detail::top;
}
// One at a time; null detaches. Returns the previous one.
WiringObserver* setObserver(WiringObserver* observer);
}  // namespace wiring

// Records the call being made for the observer, and only while one is attached.
class CallScope {
public:
    CallScope(const Object* object, std::string_view operation) {
        if (wiring::detail::observer) {
            frame_.object = object;
            frame_.operation = operation;
            wiring::detail::push(&frame_);
            pushed_ = true;
        }
    }
    ~CallScope() {
        if (pushed_) wiring::detail::pop(&frame_);
    }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

private:
    CallFrame frame_;
    bool pushed_ = false;
};

}  // namespace rim
