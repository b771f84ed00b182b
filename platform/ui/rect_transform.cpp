/*
 * Lays out nested interface rectangles by keeping one relation: a Transform's local x and y equal
 * the stored anchored position plus anchorOffset, which comes from the parent rectangle's size and
 * pivot. Either side may change, so lastLocal_ and lastOffset_ hold the last agreed pair and sync
 * works out which one moved. The anchor, pivot, size and offset setters call sync first, then
 * store the value, call apply if the position depends on it, and pass the change down through
 * refreshChildren.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/reflect/type_builder.h"
#include "platform/core/transform.h"

namespace rim {

namespace {
Vec2 mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
Vec2 lerp2(Vec2 a, Vec2 b, Vec2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
}  // namespace

struct RectTransform::Fields {
    static void describe(TypeBuilder<RectTransform>& t) {
        t.field("anchorMin", &RectTransform::anchorMin_);
        t.field("anchorMax", &RectTransform::anchorMax_);
        t.field("anchoredPosition", &RectTransform::anchoredPosition_);
        t.field("sizeDelta", &RectTransform::sizeDelta_);
        t.field("pivot", &RectTransform::pivot_);
    }
};

RIM_REGISTER(RectTransform, Component, "RectTransform") {
    RectTransform::Fields::describe(t);
}

// Looks only at the direct parent, so a plain object in between makes this rectangle a root.
RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    return p ? p->sceneObject().getComponent<RectTransform>() : nullptr;
}

// Recomputed up the parent chain on every call. A parent 800 wide with anchors 0 and 1 and a
// sizeDelta of -20 gives 780; equal anchors leave just sizeDelta.
Vec2 RectTransform::size() const {
    RectTransform* p = parentRect();
    if (!p) return sizeDelta_;
    return mul(p->size(), anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    Vec2 lo = -mul(pivot_, s);
    return {lo.x, lo.y, s.x, s.y};
}

// Measured from the parent's pivot. For a parent 800 wide with pivot 0.5, anchors at 1 give -400 +
// 800 = 400, its right edge.
Vec2 RectTransform::anchorOffset() const {
    RectTransform* p = parentRect();
    if (!p) return {};
    Vec2 ps = p->size();
    return -mul(p->pivot_, ps) + mul(ps, lerp2(anchorMin_, anchorMax_, pivot_));
}

Vec2 RectTransform::anchoredPosition() const {
    Vec3 lp = transform().localPosition();
    if (!(lp == lastLocal_)) return lp.xy() - anchorOffset();  // moved through the Transform
    return anchoredPosition_;
}

void RectTransform::sync() {
    Vec2 off = anchorOffset();
    Vec3 lp = transform().localPosition();
    // A Transform moved directly wins over a changed offset: its position stays and the anchored
    // position is recomputed.
    if (!(lp == lastLocal_)) {
        anchoredPosition_ = lp.xy() - off;
    } else if (!(off == lastOffset_)) {
        lp = Vec3(anchoredPosition_ + off, lp.z);
        transform().setLocalPosition(lp);
    }
    lastLocal_ = lp;
    lastOffset_ = off;
}

void RectTransform::apply() {
    Vec2 off = anchorOffset();
    Vec3 lp(anchoredPosition_ + off, transform().localPosition().z);
    if (!(lp == transform().localPosition())) transform().setLocalPosition(lp);
    lastLocal_ = lp;
    lastOffset_ = off;
}

void RectTransform::refreshChildren() {
    for (Transform* child : transform().children())
        // One that has not woken yet lays itself out when it does.
        if (auto* r = child->sceneObject().getComponent<RectTransform>(); r && r->wasAwoken())
            r->refreshLayout();
}

void RectTransform::refreshLayout() {
    sync();
    refreshChildren();
}

void RectTransform::awake() {
    // Inside another rectangle the anchored position (from the file or the original) wins
    // over whatever local position the Transform was given; a root rectangle (a canvas)
    // stays where its Transform is.
    if (parentRect()) {
        apply();
    } else {
        lastLocal_ = transform().localPosition();
        lastOffset_ = {};
        anchoredPosition_ = lastLocal_.xy();
    }
    refreshChildren();
}

// Needs no sync, as the new value replaces whatever a direct move would have given, and no child
// refresh, as children depend on this size and pivot, not on the position.
void RectTransform::setAnchoredPosition(Vec2 v) {
    anchoredPosition_ = v;
    apply();
}

void RectTransform::setAnchorMin(Vec2 v) {
    if (v == anchorMin_) return;
    // Takes in a direct Transform move under the old anchors; otherwise apply would overwrite it.
    sync();
    anchorMin_ = v;
    apply();
    refreshChildren();
}

void RectTransform::setAnchorMax(Vec2 v) {
    if (v == anchorMax_) return;
    sync();
    anchorMax_ = v;
    apply();
    refreshChildren();
}

void RectTransform::setPivot(Vec2 v) {
    if (v == pivot_) return;
    sync();
    pivot_ = v;
    apply();
    refreshChildren();
}

// There is no apply here because a rectangle's own size is not part of its anchorOffset, only of
// its children's.
void RectTransform::setSizeDelta(Vec2 v) {
    if (v == sizeDelta_) return;
    sync();
    sizeDelta_ = v;
    refreshChildren();
}

Vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - mul(sizeDelta_, pivot_);
}

Vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + mul(sizeDelta_, Vec2(1, 1) - pivot_);
}

// Keeps the upper-right edges in place. From width 100, pivot 0.5 and anchored x 0, setting x to
// -70 gives offset -20, width 120 and anchored x -10, so the edges lie at -70 and 50.
void RectTransform::setOffsetMin(Vec2 v) {
    Vec2 offset = v - offsetMin();
    sync();
    sizeDelta_ = sizeDelta_ - offset;
    anchoredPosition_ = anchoredPosition_ + mul(offset, Vec2(1, 1) - pivot_);
    apply();
    refreshChildren();
}

void RectTransform::setOffsetMax(Vec2 v) {
    Vec2 offset = v - offsetMax();
    sync();
    sizeDelta_ = sizeDelta_ + offset;
    anchoredPosition_ = anchoredPosition_ + mul(offset, pivot_);
    apply();
    refreshChildren();
}

void RectTransform::getWorldCorners(Vec3 corners[4]) const {
    Rect r = rect();
    const Mat4& m = transform().localToWorldMatrix();
    corners[0] = m.multiplyPoint3x4({r.x, r.y, 0});
    corners[1] = m.multiplyPoint3x4({r.x, r.y + r.height, 0});
    corners[2] = m.multiplyPoint3x4({r.x + r.width, r.y + r.height, 0});
    corners[3] = m.multiplyPoint3x4({r.x + r.width, r.y, 0});
}

Rect RectTransform::worldRect() const {
    Vec3 c[4];
    getWorldCorners(c);
    Vec2 lo = c[0].xy(), hi = c[0].xy();
    for (int i = 1; i < 4; ++i) {
        lo = {std::fmin(lo.x, c[i].x), std::fmin(lo.y, c[i].y)};
        hi = {std::fmax(hi.x, c[i].x), std::fmax(hi.y, c[i].y)};
    }
    return Rect::fromMinMax(lo, hi);
}

}  // namespace rim
