#pragma once

#include "platform/core/errors.h"
#include "platform/core/scene_object.h"

namespace game {

// The component of type T on `object`; its absence raises the engine's missing-reference
// error, so the operation that needed it is abandoned and logged instead of crashing.
template <class T>
T& requireComponent(const rim::SceneObject& object) {
    T* c = object.getComponent<T>();
    if (!c) rim::throwMissingReference(rim::typeNameOf<T>());
    return *c;
}

}  // namespace game
