#include "platform/core/wiring_observer.h"

namespace rim {

const char* wiringReplyName(WiringReply r) {
    switch (r) {
        case WiringReply::Answers:
            return "answers";
        case WiringReply::Disabled:
            return "disabled";
        case WiringReply::ConditionFalse:
            return "condition false";
        case WiringReply::Pending:
            return "pending";
    }
    return "answers";
}

namespace wiring {

void detail::push(CallFrame* frame) {
    frame->outer = top;
    top = frame;
}

void detail::pop(const CallFrame* frame) {
    top = frame->outer;
}

WiringObserver* setObserver(WiringObserver* observer) {
    WiringObserver* old = detail::observer;
    detail::observer = observer;
    // Frames pushed under the old observer pop themselves; none are pushed from now on
    // when detaching, so the chain empties as those calls return.
    return old;
}

}  // namespace wiring
}  // namespace rim
