/*
 * Counts only the change into unfocused or hidden, so repeated reports of the same state add
 * nothing, and keeps one AppState among the runtime's services.
 */
#include "platform/core/app_state.h"

#include <memory>

#include "platform/core/runtime.h"

namespace rim {

void AppState::setFocused(bool focused) {
    if (focused_ && !focused) ++interruptions_;
    focused_ = focused;
}

void AppState::setHidden(bool hidden) {
    if (!hidden_ && hidden) ++interruptions_;
    hidden_ = hidden;
}

AppState* AppState::of(const Runtime& rt) {
    return rt.service<AppState>();
}

AppState& installAppState(Runtime& rt) {
    // A repeated install returns the existing state, so its count survives.
    if (AppState* s = AppState::of(rt)) return *s;
    auto made = std::make_shared<AppState>();
    rt.services().set<AppState>(made);
    return *made;
}

}  // namespace rim
