#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/errors.h"
#include "platform/core/object.h"

namespace game {

// Publication rules of the game's single instances. A published instance is a weak handle,
// so it reads as empty once the scene that held it is gone and the next scene's component
// takes its place as soon as it wakes or is enabled.
template <class T>
void publishLast(rim::Ref<T>& slot, T* self) {
    slot = self;
}

template <class T>
void publishFirst(rim::Ref<T>& slot, T* self) {
    if (!slot) slot = self;
}

// A role another part of the game fills (the screen controller, the chase camera, ...),
// published by whichever component plays it, so that callers need not know its class.
// Calling through an unpublished role raises the engine's missing-reference error.
template <class Role>
class Published {
public:
    static Role* get() {
        rim::Component* c = owner_.get();
        return c ? role_ : nullptr;
    }
    static Role& require() {
        Role* r = get();
        if (!r) rim::throwMissingReference(Role::kRoleName);
        return *r;
    }
    static void publishLast(rim::Component& owner, Role& role) {
        owner_ = &owner;
        role_ = &role;
    }
    static void publishFirst(rim::Component& owner, Role& role) {
        if (!get()) publishLast(owner, role);
    }
    static void clear() {
        owner_.reset();
        role_ = nullptr;
    }

private:
    static inline rim::Ref<rim::Component> owner_;
    static inline Role* role_ = nullptr;
};

}  // namespace game
