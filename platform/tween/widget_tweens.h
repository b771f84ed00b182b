#pragma once

// Tweens of user-interface widgets and cameras, built on Tweens::to. Header-only, so the
// tween library itself needs neither; include it where those modules are linked. Each tween
// belongs to the component it animates and ends quietly when that is destroyed.

#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace rim {

// The widget's opacity (its colour's alpha).
inline Tween fade(Tweens& tweens, Graphic& g, float alpha, float duration) {
    Graphic* p = &g;
    return tweens.to([p] { return p->alpha(); }, [p](float a) { p->setAlpha(a); }, alpha, duration)
        .target(p);
}

inline Tween fade(Tweens& tweens, CanvasGroup& g, float alpha, float duration) {
    CanvasGroup* p = &g;
    return tweens.to([p] { return p->alpha(); }, [p](float a) { p->setAlpha(a); }, alpha, duration)
        .target(p);
}

inline Tween colorTo(Tweens& tweens, Graphic& g, Color color, float duration) {
    Graphic* p = &g;
    return tweens.to([p] { return p->color(); }, [p](Color c) { p->setColor(c); }, color, duration)
        .target(p);
}

inline Tween anchorPos(Tweens& tweens, RectTransform& r, Vec2 to, float duration) {
    RectTransform* p = &r;
    return tweens
        .to([p] { return p->anchoredPosition(); }, [p](Vec2 v) { p->setAnchoredPosition(v); }, to,
            duration)
        .target(p);
}

// One axis of the anchored position; the other is read and kept at every step.
inline Tween anchorPosX(Tweens& tweens, RectTransform& r, float to, float duration) {
    RectTransform* p = &r;
    return tweens
        .to([p] { return p->anchoredPosition().x; },
            [p](float x) {
                p->setAnchoredPosition({x, p->anchoredPosition().y});
            },
            to, duration)
        .target(p);
}

inline Tween anchorPosY(Tweens& tweens, RectTransform& r, float to, float duration) {
    RectTransform* p = &r;
    return tweens
        .to([p] { return p->anchoredPosition().y; },
            [p](float y) {
                p->setAnchoredPosition({p->anchoredPosition().x, y});
            },
            to, duration)
        .target(p);
}

// The anchored position with the local depth as its third component.
inline Tween anchorPos3D(Tweens& tweens, RectTransform& r, Vec3 to, float duration) {
    RectTransform* p = &r;
    return tweens
        .to(
            [p] {
                return Vec3{p->anchoredPosition(), p->transform().localPosition().z};
            },
            [p](Vec3 v) {
                Vec3 local = p->transform().localPosition();
                local.z = v.z;
                p->transform().setLocalPosition(local);
                p->setAnchoredPosition(v.xy());
            },
            to, duration)
        .target(p);
}

inline Tween fieldOfView(Tweens& tweens, Camera& camera, float degrees, float duration) {
    Camera* p = &camera;
    return tweens
        .to([p] { return p->fieldOfView(); }, [p](float f) { p->setFieldOfView(f); }, degrees,
            duration)
        .target(p);
}

}  // namespace rim
