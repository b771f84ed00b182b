#pragma once

#include <string>

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "toolkit/core/variables/references.h"

namespace quorvel {

// A two-state toggle. When enabled it takes its state from the stored int "AudioMode"
// (0 off, 1 on, anything else keeps the state); every state it applies shows that state's
// icon on the button, stores 1 (on) or 0 (off) under DB_Key and writes buttonState, which
// is true while the button is off. A toggle fires targetEvents delayTime later, once for
// toggles that come within the delay.
//
// DB_Key starts as "AudioMode", the key the button reads, so a fresh button remembers its
// state across runs.
class UI_AddOnOffButton : public rim::Component {
    RIM_OBJECT(UI_AddOnOffButton)
public:
    rim::Ref<rim::Button> targetButton;
    std::string onIcon;   // sprite
    std::string offIcon;  // sprite
    Reference_Boolean buttonState;
    Reference_String DB_Key;
    float delayTime = 0;
    rim::ActionList targetEvents;
    bool isButtonOff = false;
    int buttonMode = 0;

    UI_AddOnOffButton() { DB_Key.constantValue = "AudioMode"; }

    void onEnable() override;
    void OnTriggerSwitchButtonMode();
    void OnTriggerSwitchValues();
    void TriggerEvents() { targetEvents.invoke(); }
};

// Makes a button interactable or not.
class UI_AddButtonActiveInactive : public rim::Component {
    RIM_OBJECT(UI_AddButtonActiveInactive)
public:
    rim::Ref<rim::Button> targetButton;

    void OnTriggerActivateButton();
    void OnTriggerInactivateButton();
};

}  // namespace quorvel
