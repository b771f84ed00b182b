#pragma once

#include <string>

#include "platform/core/engine.h"
#include "platform/ui/text.h"
#include "toolkit/core/variables/references.h"

namespace quorvel {

// A countdown from targetTime shown with one decimal. targetCurrentEvents fire once, the
// first time the remaining time reaches currentTime, and never again for the life of the
// component; targetCompleteEvents fire delayTime after the end. Without its text the
// countdown stands still.
class UI_AddDisplayTimer : public rim::Component {
    RIM_OBJECT(UI_AddDisplayTimer)
public:
    Reference_Float targetTime;
    rim::Ref<rim::Text> targetTextReference;
    Reference_Float currentTime;
    rim::ActionList targetCurrentEvents;
    Reference_Float delayTime;
    rim::ActionList targetCompleteEvents;
    bool isEnableTimer = false;
    bool isClosedCurrentEvents = false;
    float timer = 0;

    void update() override;
    void OnTriggerStartTimer();
    void TriggerTimerCompleteEvents() { targetCompleteEvents.invoke(); }

private:
    void show(rim::Text& widget, float seconds);

    std::string text_;
};

}  // namespace quorvel
