/*
 * Fills the progress bar from the car's z distance to the end line. awake finds both tagged
 * objects and measures the whole track once; update then compares what remains with that length,
 * so both objects must be loaded when this panel wakes.
 */
#include "game/screens/top_panel_control.h"

#include <algorithm>
#include <string>

#include "game/screens/display_money.h"
#include "platform/core/errors.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/ui/image.h"

namespace game {

RIM_REGISTER(TopPanelControl, rim::Component, "TopPanelControl") {
    t.hidden("endCollider", &TopPanelControl::endCollider);
    t.hidden("player", &TopPanelControl::player);
    t.hidden("totalDistance", &TopPanelControl::totalDistance);
    t.field("fillbar", &TopPanelControl::fillbar);
    t.field("displayMoney", &TopPanelControl::displayMoney);
    t.op("disableMoneyPanel", &TopPanelControl::disableMoneyPanel);
}

namespace {

rim::Transform& taggedTransform(const rim::Runtime& rt, const char* tag) {
    rim::SceneObject* o = rt.findWithTag(tag);
    // Failing here names the missing tag, where an empty reference would only show up later in
    // update.
    if (!o)
        throw rim::MissingReferenceError(std::string("No object tagged \"") + tag + "\" is loaded");
    return o->transform();
}

}  // namespace

void TopPanelControl::awake() {
    rim::Runtime& rt = runtime();
    endCollider = &taggedTransform(rt, "EndLine");
    player = &taggedTransform(rt, "Player");
    totalDistance = endCollider->position().z - player->position().z;
}

void TopPanelControl::update() {
    // Only z counts. Beyond the line the remainder turns negative and is held at 0, so the bar
    // stays full; with a track of 200 and 50 remaining it is filled to 0.75.
    float remaining = endCollider->position().z - player->position().z;
    fillbar->setFillAmount((totalDistance - std::max(remaining, 0.0f)) / totalDistance);
}

void TopPanelControl::disableMoneyPanel() {
    displayMoney->sceneObject().setActive(false);
}

}  // namespace game
