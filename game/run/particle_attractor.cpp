/*
 * Pulls live particles onto the player car by rewriting their positions each frame. onEnable finds
 * the car and the particle system, and lateUpdate copies the particles into a reused buffer, moves
 * them and writes them back.
 */
#include "game/run/particle_attractor.h"

#include "game/run/player_controller.h"
#include "platform/core/errors.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace game {

RIM_REGISTER(ParticleAttractor, rim::Component, "ParticleAttractor") {
    t.hidden("_attractorTransform", &ParticleAttractor::_attractorTransform);
    t.hidden("_particleSystem", &ParticleAttractor::_particleSystem);
}

void ParticleAttractor::onEnable() {
    auto* player = runtime().findObjectOfType<PlayerController>();
    if (!player) rim::throwMissingReference("PlayerController");
    _attractorTransform = &player->transform();
    _particleSystem = getComponent<rim::ParticleSystem>();
}

void ParticleAttractor::lateUpdate() {
    rim::ParticleSystem& system = *_particleSystem;
    if (!system.isPlaying()) return;
    int n = system.getParticles(_particles);
    rim::Vec3 goal = _attractorTransform->position();
    float dt = time().deltaTime();
    // Each frame covers dt / remainingLifetime of the gap that is left: with 0.5 s to live and a
    // dt of 0.02 that is 4%. The share grows as life runs out, so the particle still arrives when
    // the car moves.
    for (int i = 0; i < n; ++i) {
        rim::Particle& p = _particles[static_cast<size_t>(i)];
        // A particle at the very end of its life is put on the car instead of being sent
        // off by a division by (almost) nothing.
        if (p.remainingLifetime <= dt)
            p.position = goal;
        else
            p.position += (goal - p.position) / p.remainingLifetime * dt;
    }
    system.setParticles(std::span<const rim::Particle>(_particles.data(), static_cast<size_t>(n)));
}

}  // namespace game
