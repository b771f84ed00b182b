#pragma once

#include <exception>
#include <string_view>

#include "platform/core/wiring_observer.h"

namespace rim {

class Object;

// Logs an error that escaped a call the engine made on behalf of `context`, naming the
// component type and scene object, so that the frame can go on.
void reportCallError(const Object* context, std::string_view moment, const std::exception& e);

namespace detail {
template <class F>
bool runGuarded(const Object* context, std::string_view moment, F& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        reportCallError(context, moment, e);
        return false;
    }
}
template <class F>
[[gnu::noinline]] bool runGuardedTraced(const Object* context, std::string_view moment, F& f) {
    CallScope scope(context, moment);
    return runGuarded(context, moment, f);
}
}  // namespace detail

// Runs f; an engine error (or any std::exception) abandons f, is logged, and returns false.
// While a wiring observer is attached the call is also recorded for it (out of line, so
// the usual path stays as short as it was).
template <class F>
bool guardedCall(const Object* context, std::string_view moment, F&& f) {
    if (wiring::observer()) [[unlikely]]
        return detail::runGuardedTraced(context, moment, f);
    return detail::runGuarded(context, moment, f);
}

// guardedCall without the record for a wiring observer: for hot walks over many calls
// whose callees report to the observer themselves (an event's listeners).
template <class F>
bool guardedCallUnrecorded(const Object* context, std::string_view moment, F&& f) {
    return detail::runGuarded(context, moment, f);
}

}  // namespace rim
