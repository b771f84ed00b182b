#pragma once

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace rim {
class Collider;
}

namespace game {

// A bump across the track. The car shrinks its own wheels when it enters the bump's layer;
// the bump shows the scale-down effects at the car's wheels.
class SpeedBreaker : public rim::Component {
    RIM_OBJECT(SpeedBreaker)
public:
    rim::Ref<rim::SceneObject> scaledownParticle;

    float scaleDownValue() const { return 0.4f; }

    void onEnable() override;
    void onTriggerEnter(rim::Collider& other) override;
};

}  // namespace game
