#pragma once

#include <exception>
#include <string_view>

namespace rim {

class Object;

// Logs an error that escaped a call the engine made on behalf of `context`, naming the
// component type and scene object, so that the frame can go on.
void reportCallError(const Object* context, std::string_view moment, const std::exception& e);

// Runs f; an engine error (or any std::exception) abandons f, is logged, and returns false.
template <class F>
bool guardedCall(const Object* context, std::string_view moment, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        reportCallError(context, moment, e);
        return false;
    }
}

}  // namespace rim
