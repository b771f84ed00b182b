#pragma once

#include <string_view>

#include "platform/core/component.h"
#include "platform/core/wiring_observer.h"

namespace quorvel {

// The toolkit's is-scheduled guard: schedules one of the component's own operations
// unless a call of it is already pending. True when it scheduled.
inline bool scheduleUnlessPending(rim::Component& c, std::string_view operation, float delay) {
    if (c.isInvoking(operation)) {
        if (rim::WiringObserver* w = rim::wiring::observer())
            w->onTriggerRefused(c, operation, rim::WiringReply::Pending);
        return false;
    }
    c.invoke(operation, delay);
    return true;
}

// Drops pending calls of the operation, if any.
inline void cancelIfPending(rim::Component& c, std::string_view operation) {
    if (c.isInvoking(operation)) c.cancelInvoke(operation);
}

}  // namespace quorvel
