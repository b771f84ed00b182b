#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/reflect/type_info.h"
#include "platform/core/wiring_observer.h"

namespace rim {
class Runtime;
}

namespace app {

// How the trace and the inspector name what designer wiring touches: a component as its
// scene object and type, a scene object by name, an asset by its content path.
nlohmann::json describeObject(rim::Runtime& rt, const rim::Object* object);
// The same in one line of text: "Timer listener / G_AddEventListener", "toolkit_showcase/count".
std::string objectText(rim::Runtime& rt, const rim::Object* object);
// A bound call's constant argument; null when it has none.
nlohmann::json describeArgument(rim::Runtime& rt, const rim::ArgValue& argument);
// The nearest call outside `self` (the one that raised an event or invoked a list), with
// its operation; null when the call came from outside any engine call.
const rim::CallFrame* callerOutside(const rim::CallFrame* frame, const rim::Object* self);
nlohmann::json describeCaller(rim::Runtime& rt, const rim::CallFrame* frame);

}  // namespace app
