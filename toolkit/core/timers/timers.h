#pragma once

#include <vector>

#include "platform/core/engine.h"
#include "toolkit/core/variables/enum_flags.h"
#include "toolkit/core/variables/references.h"

namespace quorvel {

// A one-shot timer: "TriggerTimer" after triggerTime, cancelled by every disable.
class G_AddSetTimer : public rim::Component {
    RIM_OBJECT(G_AddSetTimer)
public:
    enum class TimerEvent { Nothing = 0, OnEnable = 1, OnTrigger = 2 };
    static constexpr int kTimerEventCount = 3;

    EnumFlags<TimerEvent> selectTriggerEvent;
    float triggerTime = 0.1f;
    rim::ActionList targetEvents;
    std::vector<int> selectedEnums;

    void awake() override { selectedEnums = GetSelectedEnums(); }
    void onEnable() override;
    void onDisable() override { OnTriggerDeactivateTimer(); }
    std::vector<int> GetSelectedEnums() const;
    void OnTriggerActivateTimer();
    void OnTriggerDeactivateTimer();
    void TriggerTimer();
};

// A repeating timer: first call after triggerDelay, then every repeatRate (read once, when
// the series starts) until stopped or disabled.
class G_AddSetTimerRepeat : public rim::Component {
    RIM_OBJECT(G_AddSetTimerRepeat)
public:
    enum class TimerType { Nothing = 0, OnEnable = 1, OnTrigger = 2 };

    TimerType selectTimerType = TimerType::Nothing;
    float triggerDelay = 0.1f;
    Reference_Float repeatRate;
    rim::ActionList targetEvents;

    void onEnable() override;
    void onDisable() override { OnTriggerStopRepeatTimer(); }
    void OnTriggerStartRepeatTimer();
    void OnTriggerStopRepeatTimer();
    void TriggerTimer();

private:
    void startSeries();
};

}  // namespace quorvel
