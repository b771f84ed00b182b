#pragma once

#include "platform/core/engine.h"
#include "platform/core/wiring_observer.h"
#include "toolkit/core/events/game_event.h"
#include "toolkit/core/variables/references.h"

namespace quorvel {

// Answers an event asset: registered while enabled, it schedules its answer after a delay.
class G_AddEventListener : public rim::Component {
    RIM_OBJECT(G_AddEventListener)
public:
    enum class conditionType { Nothing = 0, NoCondition = 1, UseCondition = 2 };

    rim::Ref<E_GameEvent> targetEvent;
    conditionType selectCondition = conditionType::Nothing;
    Reference_Boolean responseCondition;
    Reference_Float delayTime;
    rim::ActionList responseEvents;

    void onEnable() override;
    void onDisable() override;

    // No is-scheduled guard: every raise that passes the condition schedules one answer.
    void OnTriggerEvent();
    // OnTriggerEvent without telling a wiring observer: the reply it gave.
    rim::WiringReply replyToRaise();
    void TriggerEvent();
};

}  // namespace quorvel
