/*
 * Blends an object's transform toward the pose listed for the Animator's current state. Each late
 * update compares that state with the last one handled, and a change records the transform as the
 * starting point and restarts the clock. Updates then interpolate from that start until the pose
 * is reached.
 */
#include "platform/render/animator_pose.h"

#include <algorithm>

#include "platform/core/reflect/type_builder.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/animator.h"

namespace rim {

RIM_REGISTER(AnimatorPoseState, void, "AnimatorPoseState") {
    t.field("state", &AnimatorPoseState::state);
    t.field("localPosition", &AnimatorPoseState::localPosition);
    t.field("localEulerAngles", &AnimatorPoseState::localEulerAngles);
    t.field("localScale", &AnimatorPoseState::localScale);
}

RIM_REGISTER(AnimatorPose, Component, "AnimatorPose") {
    t.field("poses", &AnimatorPose::poses);
    t.field("blendTime", &AnimatorPose::blendTime);
}

const AnimatorPoseState* AnimatorPose::poseOf(const std::string& state) const {
    for (const AnimatorPoseState& p : poses)
        if (p.state == state) return &p;
    return nullptr;
}

void AnimatorPose::lateUpdate() {
    const Animator* animator = getComponent<Animator>();
    if (!animator) return;
    Transform& t = transform();
    // Names are compared once per update, so a state left and re-entered between two updates
    // starts no new blend.
    if (animator->currentState() != seen_) {
        seen_ = animator->currentState();
        blending_ = poseOf(seen_) != nullptr;
        elapsed_ = 0;
        // Starting from the live transform lets a blend cut short by another state carry on
        // without a jump.
        fromPosition_ = t.localPosition();
        fromRotation_ = t.localRotation();
        fromScale_ = t.localScale();
    }
    if (!blending_) return;
    const AnimatorPoseState* pose = poseOf(seen_);
    if (!pose) {  // the list was changed while blending
        blending_ = false;
        return;
    }
    elapsed_ += time().deltaTime();
    // The frame that notices the change counts too: with blendTime 0.25 and a 0.05 s frame, f
    // starts at 0.2. A blendTime of zero or less snaps at once and avoids the division.
    const float f = blendTime > 0.0f ? std::min(elapsed_ / blendTime, 1.0f) : 1.0f;
    t.setLocalPosition(Vec3::lerp(fromPosition_, pose->localPosition, f));
    t.setLocalRotation(Quat::slerp(fromRotation_, Quat::euler(pose->localEulerAngles), f));
    t.setLocalScale(Vec3::lerp(fromScale_, pose->localScale, f));
    if (f >= 1.0f) blending_ = false;  // reached: others may move it from here
}

}  // namespace rim
