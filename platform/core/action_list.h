#pragma once

#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/reflect/type_info.h"

namespace rim {

// One designer-bound call: an operation of a target object, with an optional constant.
struct ActionCall {
    Ref<Object> target;
    std::string operation;
    ArgValue argument;
};

// Ordered bound calls, invoked synchronously in list order. A missing target or an
// unknown operation is logged and skipped; a failing call is logged and the rest go on.
class ActionList {
public:
    std::vector<ActionCall> calls;

    void invoke() const;
    bool empty() const { return calls.empty(); }
    size_t size() const { return calls.size(); }
    ActionList& add(Object* target, std::string operation, ArgValue argument = {});
};

// Calls one reflected operation by name; false (and a log line) when it cannot.
bool invokeOperation(Object& target, std::string_view operation, const ArgValue& argument);

}  // namespace rim
