#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/action_list.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/pointer_events.h"

namespace rim {

class Graphic;
class Image;

enum class ButtonTransition { None = 0, ColorTint = 1 };

// State colours a button lays over its target graphic.
struct ColorBlock {
    RIM_STRUCT(ColorBlock)
    Color normalColor = Color::white();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
};

// A clickable widget: a press and release on it (without a drag taken elsewhere) runs
// onClick, the designer's ActionList, then the listeners added by code. Nothing happens
// while it is not interactable, or a CanvasGroup above it is not.
class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler {
    RIM_OBJECT(Button)
public:
    struct Fields;

    ActionList onClick;

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // interactable, and allowed by the CanvasGroups above.
    bool isInteractable() const;

    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* g);
    // The target graphic as an image, else the image on the button's own object.
    Image* image() const;

    ButtonTransition transition = ButtonTransition::ColorTint;
    ColorBlock colors;

    using Listener = std::function<void()>;
    // Returns an id for removeListener.
    int addListener(Listener listener);
    void removeListener(int id);
    void removeAllListeners() { listeners_.clear(); }

    // What a click does, for code and scripts: only while active and interactable.
    void click();
    bool isPressed() const { return pressed_; }

    void onPointerDown(PointerEventData& e) override;
    void onPointerUp(PointerEventData& e) override;
    void onPointerClick(PointerEventData& e) override;
    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // Bindable: the same as a click.
    void Press() { click(); }

private:
    void refreshTint();

    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    bool pressed_ = false;
    int nextListenerId_ = 1;
    std::vector<std::pair<int, Listener>> listeners_;
};

}  // namespace rim
