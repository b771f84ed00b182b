#pragma once

#include <vector>

#include "platform/core/engine.h"
#include "toolkit/animation/tween_curves.h"

namespace palvern {

// Moves an object along a smooth curve through the children of a path object, in passes.
class G_OnAnimMovePath : public rim::Component {
    RIM_OBJECT(G_OnAnimMovePath)
public:
    enum class eventType { Nothing = 0, OnEnable = 1, OnAwake = 2, OnStart = 3, OnTrigger = 4 };

    quorvel::TweenCurveType selectAnimType = 0;
    eventType selectTriggerEvent = eventType::Nothing;
    rim::Ref<rim::SceneObject> target;
    rim::Ref<rim::SceneObject> startPositionObject;  // not read by any operation
    rim::Ref<rim::SceneObject> pathObject;
    int loopCount = 1;  // passes; 0 = endless
    float animTransitionTime = 1;
    float animDelayTime = 0;
    std::vector<rim::Vec3> paths;

    void awake() override;
    void onEnable() override;
    void start() override;
    void OnTriggerTargetAnim();
    void TriggerMove();

private:
    void readPath();
};

}  // namespace palvern
