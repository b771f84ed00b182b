/*
 * Fades the four counter widgets together and writes the pick-up counts into two of them. The
 * screen controller hides the panel when it is enabled, shows it when play starts and passes on
 * requests for fresh texts. The counts live in UiController and are read anew by UpdateTexts, so
 * no copy here can go stale.
 */
#include "game/screens/collectable_panel_control.h"

#include <string>

#include "game/run/run_services.h"
#include "game/screens/ui_controller.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/scene_object.h"
#include "platform/tween/widget_tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

RIM_REGISTER(CollectablePanelControl, rim::Component, "CollectablePanelControl") {
    t.field("Wheel", &CollectablePanelControl::Wheel);
    t.field("Money", &CollectablePanelControl::Money);
    t.field("WheelCountText", &CollectablePanelControl::WheelCountText);
    t.field("MoneyCollectText", &CollectablePanelControl::MoneyCollectText);
    t.op("EnablePanel", &CollectablePanelControl::EnablePanel);
    t.op("DisablePanel", &CollectablePanelControl::DisablePanel);
    t.op("UpdateTexts", &CollectablePanelControl::UpdateTexts);
}

void CollectablePanelControl::fadeAll(float alpha) {
    rim::Tweens& tw = tweens(runtime());
    // All four references are resolved before the first fade starts, and the common base type lets
    // one loop treat images and texts alike.
    rim::Graphic* widgets[] = {Wheel.require(), Money.require(), WheelCountText.require(),
                               MoneyCollectText.require()};
    for (rim::Graphic* g : widgets) rim::fade(tw, *g, alpha, 0.25f);
}

void CollectablePanelControl::DisablePanel() {
    sceneObject().setActive(false);
    fadeAll(0.0f);
}

void CollectablePanelControl::EnablePanel() {
    fadeAll(1.0f);
    sceneObject().setActive(true);
}

void CollectablePanelControl::UpdateTexts() {
    const UiController& ui = *UiController::Instance;
    WheelCountText->setText(std::to_string(ui.TireCollectedInThisLevel));
    MoneyCollectText->setText(std::to_string(ui.CashCollectedInThisLevel));
}

}  // namespace game
