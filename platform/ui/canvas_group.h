#pragma once

#include "platform/core/component.h"

namespace rim {

// Fades, disables and makes click-through a whole subtree of widgets at once. Groups
// nest: alphas multiply and any group that is not interactable (or does not block
// raycasts) switches that off for everything under it, unless a group ignores its parents.
class CanvasGroup : public Component {
    RIM_OBJECT(CanvasGroup)
public:
    struct Fields;

    float alpha() const { return alpha_; }
    void setAlpha(float a);
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    // What the groups from `object` up to the root allow, for enabled groups.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect effectOn(const SceneObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace rim
