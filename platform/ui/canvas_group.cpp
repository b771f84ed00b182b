/*
 * Combines the groups that govern a widget into one effect, by walking the transform chain from
 * the widget to the root. Nothing is cached, so a changed group shows in the next call to
 * effectOn.
 */
#include "platform/ui/canvas_group.h"

#include "platform/core/reflect/type_builder.h"
#include "platform/core/scene_object.h"

namespace rim {

struct CanvasGroup::Fields {
    static void describe(TypeBuilder<CanvasGroup>& t) {
        t.field("alpha", &CanvasGroup::alpha_);
        t.field("interactable", &CanvasGroup::interactable_);
        t.field("blocksRaycasts", &CanvasGroup::blocksRaycasts_);
        t.field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
    }
};

RIM_REGISTER(CanvasGroup, Component, "CanvasGroup") {
    CanvasGroup::Fields::describe(t);
}

void CanvasGroup::setAlpha(float a) {
    alpha_ = mathf::clamp01(a);
}

// Two enabled groups of alpha 0.5, one above the other, give 0.25; if the lower one ignores its
// parents the result is 0.5.
CanvasGroup::Effect CanvasGroup::effectOn(const SceneObject& object) {
    Effect e;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (const auto& c : t->sceneObject().components()) {
            auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (!g || !g->isAlive() || !g->enabled()) continue;
            // The registered field can be set without going through setAlpha, so the value is
            // clamped again here.
            e.alpha *= mathf::clamp01(g->alpha_);
            e.interactable = e.interactable && g->interactable_;
            e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts_;
            stop = stop || g->ignoreParentGroups_;
        }
        // Checked after the component loop, so every group on this object counts before the walk
        // ends.
        if (stop) break;
    }
    return e;
}

}  // namespace rim
