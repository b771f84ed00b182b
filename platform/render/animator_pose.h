#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace rim {

class Animator;

// The local pose an object takes while its animator is in a named state.
struct AnimatorPoseState {
    RIM_STRUCT(AnimatorPoseState)
    std::string state;
    Vec3 localPosition;
    Vec3 localEulerAngles;  // degrees
    Vec3 localScale{1, 1, 1};
};

// A stand-in for animation clips that the window can show: when the Animator beside it
// enters a state listed in `poses`, the object blends from wherever it is to that state's
// local pose over `blendTime` seconds of game time. States without a pose leave it alone.
class AnimatorPose : public Component {
    RIM_OBJECT(AnimatorPose)
public:
    std::vector<AnimatorPoseState> poses;
    float blendTime = 0.25f;

    void lateUpdate() override;

private:
    const AnimatorPoseState* poseOf(const std::string& state) const;

    std::string seen_;  // the animator state the current blend is for
    bool blending_ = false;
    float elapsed_ = 0;
    Vec3 fromPosition_, fromScale_;
    Quat fromRotation_;
};

}  // namespace rim
