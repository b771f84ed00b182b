/*
 * Swings the hand endlessly while the panel is enabled and fades the panel out on request.
 * onEnable builds the sequence and onDisable kills it, so the deactivation that ends DiablePanel's
 * fade also ends the swing.
 */
#include "game/screens/hand_panel_control.h"

#include "game/run/run_services.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/scene_object.h"
#include "platform/tween/widget_tweens.h"
#include "platform/ui/image.h"

namespace game {

RIM_REGISTER(HandPanelControl, rim::Component, "HandPanelControl") {
    t.field("Hand", &HandPanelControl::Hand);
    t.field("HandSlider", &HandPanelControl::HandSlider);
    t.op("DiablePanel", &HandPanelControl::DiablePanel);
}

void HandPanelControl::onEnable() {
    rim::Tweens& tw = tweens(runtime());
    rim::Image& hand = *Hand;
    rim::Transform& t = hand.transform();
    rim::RectTransform& rect = hand.rectTransform();
    swing_.kill();
    // One pass lasts 2.55 s: tilt left and slide left, then tilt right and slide right.
    swing_ = tw.sequence();
    // The slides overlap the tilts: the left slide covers 0.2 to 1.2 s, the appended tilt follows
    // until 1.7 s, and the right slide covers 1.55 to 2.55 s.
    swing_.insert(0.0f, tw.rotate(t, {0, 0, -35}, 0.5f).ease(rim::Ease::InOutQuad))
        .insert(0.2f, rim::anchorPosX(tw, rect, -120.0f, 1.0f).ease(rim::Ease::InSine))
        .append(tw.rotate(t, {0, 0, 35}, 0.5f).ease(rim::Ease::InOutQuad))
        .insert(1.55f, rim::anchorPosX(tw, rect, 120.0f, 1.0f).ease(rim::Ease::InSine))
        .loops(rim::kEndless, rim::LoopType::Restart);
}

void HandPanelControl::onDisable() {
    swing_.kill();
}

void HandPanelControl::DiablePanel() {
    rim::Tweens& tw = tweens(runtime());
    rim::Image& hand = *Hand;
    rim::Image& slider = *HandSlider;
    rim::fade(tw, hand, 0.0f, 0.25f);
    // The callback runs 0.25 s later, when the panel may already be gone, so it holds a Ref and
    // tests it.
    rim::Ref<rim::SceneObject> panel = &sceneObject();
    rim::fade(tw, slider, 0.0f, 0.25f).onComplete([panel] {
        if (rim::SceneObject* o = panel.get()) o->setActive(false);
    });
}

}  // namespace game
