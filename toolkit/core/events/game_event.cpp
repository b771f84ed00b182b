#include "toolkit/core/events/game_event.h"

#include <algorithm>

#include "platform/core/guard.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/wiring_observer.h"
#include "toolkit/core/events/event_listener.h"

namespace quorvel {

RIM_REGISTER(E_GameEvent, rim::Asset, "Quorvel.Events.E_GameEvent") {
    t.hidden("listeners", &E_GameEvent::listeners);
    t.op("TriggerEvent", &E_GameEvent::TriggerEvent);
    t.op("RegisterEvent", &E_GameEvent::RegisterEvent);
    t.op("UnRegisterEvent", &E_GameEvent::UnRegisterEvent);
}

void E_GameEvent::TriggerEvent() {
    rim::WiringObserver* w = rim::wiring::observer();
    if (w) w->onRaise(*this, rim::wiring::currentCall(), listeners.size());
    // From the top down, re-reading the size at each step: a listener that removed itself
    // while being called makes no other listener be skipped.
    for (size_t i = listeners.size(); i-- > 0;) {
        if (i >= listeners.size()) continue;
        G_AddEventListener* l = listeners[i].get();
        if (!l) continue;
        // Unrecorded: a listener tells the observer its reply itself, and only when one is
        // attached is it asked to.
        if (w)
            rim::guardedCallUnrecorded(l, "OnTriggerEvent", [l] { l->OnTriggerEvent(); });
        else
            rim::guardedCallUnrecorded(l, "OnTriggerEvent", [l] { l->replyToRaise(); });
    }
}

void E_GameEvent::RegisterEvent(G_AddEventListener* targetEvent) {
    if (!targetEvent) return;
    // Refusing duplicates means one UnRegisterEvent is enough to remove a listener.
    for (const auto& l : listeners)
        if (l.get() == targetEvent) return;
    listeners.emplace_back(targetEvent);
}

void E_GameEvent::UnRegisterEvent(G_AddEventListener* targetEvent) {
    if (!targetEvent) return;
    auto it =
        std::find_if(listeners.begin(), listeners.end(),
                     [&](const rim::Ref<G_AddEventListener>& l) { return l.get() == targetEvent; });
    if (it != listeners.end()) listeners.erase(it);
}

}  // namespace quorvel
