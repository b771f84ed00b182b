#pragma once

#include <vector>

#include "platform/core/engine.h"

namespace quorvel {

class G_AddEventListener;

// An event asset: any ActionList raises it, every registered listener answers.
class E_GameEvent : public rim::Asset {
    RIM_OBJECT(E_GameEvent)
public:
    // Run-time only, in registration order, each listener once; never read from files.
    std::vector<rim::Ref<G_AddEventListener>> listeners;

    // Calls the listeners from the last registered to the first. A listener whose own
    // answer fails is logged and the walk goes on to the next one.
    void TriggerEvent();
    void RegisterEvent(G_AddEventListener* targetEvent);
    void UnRegisterEvent(G_AddEventListener* targetEvent);
};

}  // namespace quorvel
