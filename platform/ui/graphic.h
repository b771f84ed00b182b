#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace rim {

class Canvas;
class RectTransform;

// A drawable widget: a colour over its RectTransform's rectangle. Widgets that are raycast
// targets receive the pointer; a fully transparent one still does (an invisible touch
// area), unless a CanvasGroup above it stops raycasts.
class Graphic : public Component {
    RIM_OBJECT(Graphic)
public:
    struct Fields;

    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void setAlpha(float a) { color_.a = a; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    // A state colour a button lays over the widget's own colour (white when none).
    Color tint() const { return tint_; }
    void setTint(Color c) { tint_ = c; }
    // Colour as drawn: colour × tint, with the alpha of enclosing CanvasGroups.
    Color drawColor() const;

    // Added beside the widget when it has none.
    RectTransform& rectTransform();
    // The nearest enabled canvas at or above this widget.
    Canvas* canvas() const;

    // Whether a point in the rectangle's local space counts as a hit (the rectangle test
    // is done by the caller); widgets with holes override it.
    virtual bool hitsLocalPoint(Vec2 local) const { return true; }

    void awake() override;

protected:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
    Color tint_ = Color::white();
};

}  // namespace rim
