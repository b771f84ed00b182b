#pragma once

#include <vector>

#include "game/flow/level_roles.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace game {

// The celebration at the car when the level completes: five effects shown one after the
// other.
class Finish_VFX : public rim::Component, public FinishEffectsRole {
    RIM_OBJECT(Finish_VFX)
public:
    static inline rim::Ref<Finish_VFX> Instance;

    float timeDelay = 0.25f;
    std::vector<rim::Ref<rim::SceneObject>> VFX_group;
    int vfx_index = 0;

    void awake() override;
    void OnTrigger_EnableVFX() override;

private:
    rim::Routine showInTurn();
};

}  // namespace game
