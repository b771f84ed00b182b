/*
 * Drives a two-state toggle button and a helper that makes a button clickable or not. The toggle
 * takes its state from the preferences when enabled and flips it on a trigger; both ways go
 * through OnTriggerSwitchValues, which updates the shared variable, the icon and the stored
 * number. Only the trigger also schedules the events.
 */
#include "toolkit/hud/buttons/buttons.h"

#include "platform/core/prefs/prefs_store.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/ui/image.h"
#include "toolkit/core/db/db_blocks.h"
#include "toolkit/core/events/delayed_trigger.h"

namespace quorvel {

RIM_REGISTER(UI_AddOnOffButton, rim::Component, "Quorvel.UI.UI_AddOnOffButton") {
    using C = UI_AddOnOffButton;
    t.field("targetButton", &C::targetButton);
    t.field("onIcon", &C::onIcon);
    t.field("offIcon", &C::offIcon);
    t.field("buttonState", &C::buttonState);
    t.field("DB_Key", &C::DB_Key);
    t.field("delayTime", &C::delayTime);
    t.field("targetEvents", &C::targetEvents);
    t.hidden("isButtonOff", &C::isButtonOff);
    t.hidden("buttonMode", &C::buttonMode);
    t.op("OnTriggerSwitchButtonMode", &C::OnTriggerSwitchButtonMode);
    t.op("OnTriggerSwitchValues", &C::OnTriggerSwitchValues);
    t.op("TriggerEvents", &C::TriggerEvents);
}
RIM_REGISTER(UI_AddButtonActiveInactive, rim::Component, "Quorvel.UI.UI_AddButtonActiveInactive") {
    t.field("targetButton", &UI_AddButtonActiveInactive::targetButton);
    t.op("OnTriggerActivateButton", &UI_AddButtonActiveInactive::OnTriggerActivateButton);
    t.op("OnTriggerInactivateButton", &UI_AddButtonActiveInactive::OnTriggerInactivateButton);
}

namespace {

// The image a toggle's icon goes on; a button without one is a missing reference.
rim::Image& iconImage(const rim::Ref<rim::Button>& button) {
    rim::Image* image = button->image();
    if (!image) rim::throwMissingReference("Image (the button has no image)");
    return *image;
}

}  // namespace

// ---- UI_AddOnOffButton ----

void UI_AddOnOffButton::onEnable() {
    // A missing entry reads as 0, which means off. A number other than 0 or 1 leaves isButtonOff
    // as it was.
    int m = prefsStore(runtime()).getInt("AudioMode", 0);
    buttonMode = m;
    if (m == 0)
        isButtonOff = true;
    else if (m == 1)
        isButtonOff = false;
    OnTriggerSwitchValues();
}

void UI_AddOnOffButton::OnTriggerSwitchButtonMode() {
    isButtonOff = !isButtonOff;
    OnTriggerSwitchValues();
    // The values above change at once; the events follow after delayTime.
    scheduleUnlessPending(*this, "TriggerEvents", delayTime);
}

void UI_AddOnOffButton::OnTriggerSwitchValues() {
    // The shared variable holds true for off, so its readers must treat it as the off flag. It is
    // written before the icon check and changes even for a state without an icon.
    buttonState.SetValue(isButtonOff);
    const std::string& icon = isButtonOff ? offIcon : onIcon;
    if (icon.empty()) return;  // this state has no icon: nothing is shown or stored
    iconImage(targetButton).setSprite(icon);
    // Stores 0 for off and 1 for on, the same coding onEnable reads. A button without an image
    // fails in the line above, before anything is stored.
    prefsStore(runtime()).setInt(DB_Key.Value(), isButtonOff ? 0 : 1);
}

// ---- UI_AddButtonActiveInactive ----

void UI_AddButtonActiveInactive::OnTriggerActivateButton() {
    // An unset button is allowed here and makes the trigger do nothing.
    if (rim::Button* b = targetButton.get()) b->setInteractable(true);
}

void UI_AddButtonActiveInactive::OnTriggerInactivateButton() {
    if (rim::Button* b = targetButton.get()) b->setInteractable(false);
}

}  // namespace quorvel
