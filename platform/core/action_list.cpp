#include "platform/core/action_list.h"

#include "platform/core/guard.h"
#include "platform/core/log.h"
#include "platform/core/wiring_observer.h"

namespace rim {

ActionList& ActionList::add(Object* target, std::string operation, ArgValue argument) {
    calls.push_back({Ref<Object>(target), std::move(operation), std::move(argument)});
    return *this;
}

void ActionList::invoke() const {
    // Index loop: a call may not change this list, but reading size each step keeps a
    // list that shrinks under us from being read past its end.
    for (size_t i = 0; i < calls.size(); ++i) {
        const ActionCall& call = calls[i];
        if (WiringObserver* w = wiring::observer()) w->onActionCall(wiring::currentCall(), call);
        Object* target = call.target.get();
        if (!target) {
            Log::warning("ActionList: the target of \"" + call.operation +
                         "\" is missing; call skipped");
            continue;
        }
        invokeOperation(*target, call.operation, call.argument);
    }
}

bool invokeOperation(Object& target, std::string_view operation, const ArgValue& argument) {
    const OpInfo* op = target.typeInfo().findOp(operation);
    if (!op) {
        Log::warning("ActionList: " + target.typeInfo().shortName + " has no operation \"" +
                     std::string(operation) + "\"; call skipped");
        return false;
    }
    return guardedCall(&target, operation, [&] { op->call(&target, argument); });
}

}  // namespace rim
