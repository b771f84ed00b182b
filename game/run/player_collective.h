#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace game {

enum class CollectiveType : int32_t { Nothing = 0, NormalWheel = 1, PowerWheel = 2, Money = 3 };

// A pick-up on the track: spins while it waits; when the car takes it, it plays its own
// haptics and effects, pops a number above the car and flies up and shrinks away. The
// counting and the growth are the player car's.
class PlayerCollective : public rim::Component {
    RIM_OBJECT(PlayerCollective)
public:
    rim::Ref<rim::Transform> targetBody;
    CollectiveType selectCollectiveType = CollectiveType::Nothing;
    float animRotationTime = 3;
    rim::Ref<rim::SceneObject> base_VFX;
    rim::Ref<rim::SceneObject> brust_VFX;

    float scaleUpValue() const;
    void OnTriggerDetectedPlayerHit();

    void onEnable() override;

private:
    void flyAway();
};

}  // namespace game
