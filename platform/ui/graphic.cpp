/*
 * Gives widgets what they share: a rectangle, the canvas they belong to and the colour they are
 * drawn in. Canvas and group effects are looked up through the parents on each call, so moving a
 * widget in the hierarchy needs no update here.
 */
#include "platform/ui/graphic.h"

#include "platform/core/reflect/type_builder.h"
#include "platform/core/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace rim {

struct Graphic::Fields {
    static void describe(TypeBuilder<Graphic>& t) {
        t.field("color", &Graphic::color_);
        t.field("raycastTarget", &Graphic::raycastTarget_);
    }
};

RIM_REGISTER(Graphic, Component, "Graphic") {
    Graphic::Fields::describe(t);
}

void Graphic::awake() {
    // Called for its side effect: it adds the rectangle if there is none.
    rectTransform();
}

RectTransform& Graphic::rectTransform() {
    if (auto* r = getComponent<RectTransform>()) return *r;
    return *sceneObject().addComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    // A disabled canvas is passed over and the search goes on above it; null when none is enabled.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Canvas* c = t->sceneObject().getComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

Color Graphic::drawColor() const {
    Color c = color_ * tint_;
    c.a *= CanvasGroup::effectOn(sceneObject()).alpha;
    return c;
}

}  // namespace rim
