/*
 * Launches up to three tweens on one transform when the block is enabled: a local move, a local
 * rotation and a scale, picked by the bits of the animation type. They get the same curve, loops,
 * delay and identifier, so a single kill by that identifier ends the whole group. One of them
 * carries the completion callback, which runs the block's actions.
 */
#include "toolkit/animation/animation_target.h"

#include "platform/core/reflect/type_builder.h"
#include "platform/tween/tweens.h"

namespace quorvel {

using Self = G_AddAnimation_Target;

RIM_ENUM_NAMES(Self::AnimationType, "AnimationType",
               ({{"Nothing", 0},
                 {"Move", 1},
                 {"Rotate", 2},
                 {"Move_Rotate", 3},
                 {"Scale", 4},
                 {"Scale_Move", 5},
                 {"Scale_Rotate", 6},
                 {"Scale_Move_Rotate", 7}}));

RIM_REGISTER(G_AddAnimation_Target, rim::Component, "Quorvel.Advanced.G_AddAnimation_Target") {
    t.field("target", &Self::target);
    t.field("isEnableAnim", &Self::isEnableAnim);
    t.field("selectAnimType", &Self::selectAnimType);
    t.field("loopType", &Self::loopType);
    t.field("ease", &Self::ease);
    t.field("rotationMode", &Self::rotationMode);
    t.field("transation_time", &Self::transation_time);
    t.field("snapping", &Self::snapping);
    t.field("loopCount", &Self::loopCount);
    t.field("delay", &Self::delay);
    t.field("end_position", &Self::end_position);
    t.field("target_rotation", &Self::target_rotation);
    t.field("target_scale", &Self::target_scale);
    t.field("onCompleteEvents", &Self::onCompleteEvents);
    t.op("OnTriggerDisableAnim", &Self::OnTriggerDisableAnim);
}

std::string G_AddAnimation_Target::shared_tween_ID;

namespace {
// The enumerator values are sums of the bits below, so one value can ask for several tweens.
// Scale_Rotate is 6 = 4 + 2: it passes for kScale and kRotate and fails for kMove.
bool has(Self::AnimationType type, int bit) {
    return (static_cast<int>(type) & bit) != 0;
}
constexpr int kMove = 1, kRotate = 2, kScale = 4;
}  // namespace

void G_AddAnimation_Target::onEnable() {
    if (!isEnableAnim.Value() || !target.get()) return;
    const int type = static_cast<int>(selectAnimType);
    if (type < 0 || type > 7) return;  // a hand-written number outside the table
    rim::Transform& t = *target;
    rim::Tweens& tweens = tweensOf(*this);
    // Must be set before the tweens are built, because setUp stamps it on each of them.
    shared_tween_ID = sceneObject().name() + std::to_string(runtime().random().range(0, 1000));

    const rim::Ease curve = easeOf(ease);
    const rim::LoopType loops = loopOf(loopType);
    const float wait = static_cast<float>(delay);
    auto setUp = [&](rim::Tween tw) {
        return tw.ease(curve).loops(loopCount, loops).delay(wait).id(shared_tween_ID);
    };
    // The completion rides on one tween: the move if there is one, else the rotation, else
    // the scale. All share duration, delay and loops, so they finish together.
    rim::Tween carrier;
    if (has(selectAnimType, kMove)) {
        carrier =
            setUp(tweens.localMove(t, end_position, transation_time).snapping(snapping.Value()));
    }
    if (has(selectAnimType, kRotate)) {
        rim::Tween r = setUp(
            tweens.localRotate(t, target_rotation, transation_time, rotateModeOf(rotationMode)));
        if (!carrier) carrier = r;
    }
    if (has(selectAnimType, kScale)) {
        rim::Tween s = setUp(tweens.scale(t, target_scale, transation_time));
        // Only an empty carrier is filled, so the actions are hooked to one tween, not to each.
        // For Scale_Move (5) the move is already the carrier and the scale gets no callback.
        if (!carrier) carrier = s;
    }
    if (carrier) {
        // The callback runs long after onEnable has returned, so it holds a Ref and asks it again
        // then; if the block can no longer be reached, nothing runs.
        rim::Ref<Self> self(this);
        carrier.onComplete([self] {
            if (Self* c = self.get()) c->onCompleteEvents.invoke();
        });
    }
}

void G_AddAnimation_Target::OnTriggerDisableAnim() {
    tweensOf(*this).kill(shared_tween_ID);
}

}  // namespace quorvel
