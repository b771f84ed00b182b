#pragma once

// What every toolkit area's registered-types test does alike: every operation called with a
// placeholder argument of its kind.

#include <string>

#include "platform/core/engine.h"

namespace quorvel::testing {

// A harmless argument of the kind an operation takes (false, 0, 0, "", no object).
inline rim::ArgValue placeholderArgument(rim::ArgKind kind, bool flag = false) {
    switch (kind) {
        case rim::ArgKind::Bool:
            return flag;
        case rim::ArgKind::Int:
            return 0;
        case rim::ArgKind::Float:
            return 0.0f;
        case rim::ArgKind::Text:
            return std::string();
        case rim::ArgKind::Object:
            return rim::ObjectArg{};
        default:
            return {};
    }
}

// Calls each bindable operation of the object's type chain once, the way an ActionList
// would: a failure is logged by the engine, not thrown.
inline void callEveryOperation(rim::Object& o, bool flag = false) {
    for (const rim::OpInfo* op : o.typeInfo().allOps())
        rim::invokeOperation(o, op->name, placeholderArgument(op->arg, flag));
}

}  // namespace quorvel::testing
