#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/particle_system.h"

namespace game {

// Draws the particles of the effect on its own object onto the player car, each arriving
// as its life ends. The effect must simulate in world space.
class ParticleAttractor : public rim::Component {
    RIM_OBJECT(ParticleAttractor)
public:
    static constexpr int kBufferSize = 1000;

    rim::Ref<rim::Transform> _attractorTransform;
    rim::Ref<rim::ParticleSystem> _particleSystem;
    std::vector<rim::Particle> _particles = std::vector<rim::Particle>(kBufferSize);

    void onEnable() override;
    void lateUpdate() override;
};

}  // namespace game
