#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/math/rect.h"

namespace rim {

// The layout rectangle of a user-interface element, kept beside its Transform. The
// rectangle's reference point in the parent's rectangle is set by the anchors (fractions
// of the parent's size) and the pivot; anchoredPosition is the pivot's offset from it and
// sizeDelta how much larger the rectangle is than the anchors span. The element's local
// position follows: moving the Transform directly moves the anchored position with it.
class RectTransform : public Component {
    RIM_OBJECT(RectTransform)
public:
    struct Fields;

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 anchoredPosition() const;
    void setAnchorMin(Vec2 v);
    void setAnchorMax(Vec2 v);
    void setPivot(Vec2 v);
    void setSizeDelta(Vec2 v);
    void setAnchoredPosition(Vec2 v);
    // Edges of the rectangle relative to the anchors (lower-left and upper-right).
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(Vec2 v);
    void setOffsetMax(Vec2 v);

    // Size of the rectangle in its own units, and the rectangle in local space (its
    // origin is the pivot).
    Vec2 size() const;
    Rect rect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right. On a
    // screen-space canvas, world space is screen pixels.
    void getWorldCorners(Vec3 corners[4]) const;
    // Bounding rectangle of the world corners' x and y.
    Rect worldRect() const;

    // The RectTransform of the parent object, if it has one.
    RectTransform* parentRect() const;

    // Re-derives the local position after the parent's rectangle changed, for this
    // element and everything under it.
    void refreshLayout();

    void awake() override;

private:
    Vec2 anchorOffset() const;
    void sync();
    void apply();
    void refreshChildren();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100, 100};
    Vec2 pivot_{0.5f, 0.5f};
    Vec3 lastLocal_;   // the local position this rectangle last wrote or saw
    Vec2 lastOffset_;  // the anchor offset that went with it
};

}  // namespace rim
