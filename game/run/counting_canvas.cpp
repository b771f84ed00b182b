/*
 * Shows one number at full opacity, holds it for half a second, fades it out over 0.15 s and then
 * switches its own object off. Nothing in this class switches the object on again, so whoever
 * shows the next number has to do that.
 */
#include "game/run/counting_canvas.h"

#include "game/run/run_services.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/scene_object.h"
#include "platform/render/text_mesh.h"
#include "platform/tween/tweens.h"

namespace game {

RIM_REGISTER(CountingCanvas, rim::Component, "CountingCanvas") {
    t.field("text", &CountingCanvas::text);
    t.op("OnTrigger_DisplayText", &CountingCanvas::OnTrigger_DisplayText);
    t.op("Deactivate", &CountingCanvas::Deactivate);
}

void CountingCanvas::OnTrigger_DisplayText(std::string value) {
    rim::TextMesh& label = *text;
    rim::Tweens& tw = tweens(runtime());
    // A number shown again before its fade ended starts over: the old fade must not hide it.
    tw.killTarget(&label);
    rim::Color c = label.color();
    c.a = 1.0f;
    label.setColor(c);
    label.setText(std::move(value));
    rim::Ref<rim::TextMesh> ref = &label;
    rim::Ref<CountingCanvas> self = this;
    // The tween outlives this call, so its callbacks go through refs and test them first: a label
    // or canvas destroyed during the delay is skipped instead of used.
    tw.to([ref] { return ref ? ref->color().a : 0.0f; },
          [ref](float a) {
              if (!ref) return;
              rim::Color faded = ref->color();
              faded.a = a;
              ref->setColor(faded);
          },
          0.0f, 0.15f)
        .target(&label)
        .delay(0.5f)
        .onComplete([self] {
            if (self) self->Deactivate();
        });
}

void CountingCanvas::Deactivate() {
    sceneObject().setActive(false);
}

}  // namespace game
