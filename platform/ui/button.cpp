/*
 * Turns pointer events into clicks and shows the button's state as a tint on its target graphic.
 * Pointer down and up change pressed_, and each change of state ends in refreshTint, which picks
 * the colour. A pointer click and Press both go through click, which checks the state before
 * running anything.
 */
#include "platform/ui/button.h"

#include "platform/core/guard.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/scene_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"

namespace rim {

RIM_REGISTER(ColorBlock, void, "ColorBlock") {
    t.field("normalColor", &ColorBlock::normalColor);
    t.field("pressedColor", &ColorBlock::pressedColor);
    t.field("disabledColor", &ColorBlock::disabledColor);
}

// Nested in Button so that it can name the private members it registers.
struct Button::Fields {
    static void describe(TypeBuilder<Button>& t) {
        t.field("interactable", &Button::interactable_);
        t.field("targetGraphic", &Button::targetGraphic_);
        t.field("transition", &Button::transition);
        t.field("colors", &Button::colors);
        t.field("onClick", &Button::onClick);
        t.op("Press", &Button::Press);
    }
};

RIM_ENUM_NAMES(ButtonTransition, "ButtonTransition", ({{"None", 0}, {"ColorTint", 1}}));

RIM_REGISTER(Button, Component, "Button") {
    Button::Fields::describe(t);
}

void Button::awake() {
    // Falls back to a graphic on the same object only when no target was assigned.
    if (!targetGraphic_.wasAssigned()) targetGraphic_ = getComponent<Graphic>();
}

void Button::onEnable() {
    refreshTint();
}

void Button::onDisable() {
    // Cleared so that a press cut short by disabling does not show again on enabling.
    pressed_ = false;
    if (Graphic* g = targetGraphic()) g->setTint(Color::white());
}

Graphic* Button::targetGraphic() const {
    return targetGraphic_.get();
}

void Button::setTargetGraphic(Graphic* g) {
    // The old graphic gets its neutral tint back first; afterwards the button no longer refers to
    // it and it would keep the state colour.
    if (Graphic* old = targetGraphic()) old->setTint(Color::white());
    targetGraphic_ = g;
    refreshTint();
}

Image* Button::image() const {
    if (auto* img = dynamic_cast<Image*>(targetGraphic())) return img;
    return getComponent<Image>();
}

void Button::setInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
    refreshTint();
}

bool Button::isInteractable() const {
    return interactable_ && CanvasGroup::effectOn(sceneObject()).interactable;
}

int Button::addListener(Listener listener) {
    // Ids count up from 1 and are not reused on removal, so a stale id can't remove a later
    // listener.
    int id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void Button::removeListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void Button::click() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    // Runs before the list is copied, so a listener added by one of these actions still runs in
    // this click.
    onClick.invoke();
    // A listener may add or remove listeners; the ones present at the click all run.
    auto listeners = listeners_;
    for (auto& [id, fn] : listeners)
        if (fn) guardedCall(this, "onClick", fn);
}

void Button::onPointerDown(PointerEventData&) {
    if (!isInteractable()) return;
    pressed_ = true;
    refreshTint();
}

// Unlike the press, this does not ask whether the button is interactable, so a press is cleared
// even if that changed while the pointer was down.
void Button::onPointerUp(PointerEventData&) {
    pressed_ = false;
    refreshTint();
}

void Button::onPointerClick(PointerEventData&) {
    click();
}

void Button::refreshTint() {
    Graphic* g = targetGraphic();
    if (!g) return;
    if (transition != ButtonTransition::ColorTint) {
        g->setTint(Color::white());
        return;
    }
    // Disabled wins over pressed, so a held button that a group blocks takes the disabled colour.
    g->setTint(!isInteractable() ? colors.disabledColor
               : pressed_        ? colors.pressedColor
                                 : colors.normalColor);
}

}  // namespace rim
