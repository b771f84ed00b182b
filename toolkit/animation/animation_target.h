#pragma once

#include <string>

#include "platform/core/engine.h"
#include "toolkit/animation/tween_curves.h"
#include "toolkit/core/variables/references.h"

namespace quorvel {

// Moves, turns and scales any transform (or a mix of the three, in step) when enabled, and
// runs its actions when the animation completes.
class G_AddAnimation_Target : public rim::Component {
    RIM_OBJECT(G_AddAnimation_Target)
public:
    enum class AnimationType {
        Nothing = 0,
        Move = 1,
        Rotate = 2,
        Move_Rotate = 3,
        Scale = 4,
        Scale_Move = 5,
        Scale_Rotate = 6,
        Scale_Move_Rotate = 7,
    };

    rim::Ref<rim::Transform> target;
    Reference_Boolean isEnableAnim;
    AnimationType selectAnimType = AnimationType::Nothing;
    TweenLoopType loopType = TweenLoopType::Restart;
    TweenEaseType ease = TweenEaseType::Unset;
    TweenRotateMode rotationMode = TweenRotateMode::Fast;
    float transation_time = 1;
    Reference_Boolean snapping;
    int loopCount = 0;  // 0 and 1 play once; -1 or less repeats for ever
    int delay = 0;      // whole seconds
    rim::Vec3 end_position;
    rim::Vec3 target_rotation;
    rim::Vec3 target_scale;
    rim::ActionList onCompleteEvents;
    // One identifier for the whole class: the tweens of the block enabled last.
    static std::string shared_tween_ID;

    void onEnable() override;
    void OnTriggerDisableAnim();
};

}  // namespace quorvel
