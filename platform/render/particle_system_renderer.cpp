/*
 * Binds the particle renderer's settings and computes world bounds that enclose the live particles
 * of the system beside it at their current sizes. With no system or no particles, the base class
 * bounds are used.
 */
#include "platform/render/particle_system_renderer.h"

#include "platform/core/reflect/type_builder.h"
#include "platform/core/transform.h"
#include "platform/render/particle_system.h"

namespace rim {

RIM_ENUM_NAMES(ParticleRenderMode, "ParticleSystemRenderMode",
               ({{"Billboard", 0},
                 {"Stretch", 1},
                 {"HorizontalBillboard", 2},
                 {"VerticalBillboard", 3},
                 {"Mesh", 4}}));

RIM_REGISTER(ParticleSystemRenderer, Renderer, "ParticleSystemRenderer") {
    t.field("renderMode", &ParticleSystemRenderer::renderMode);
    t.field("mesh", &ParticleSystemRenderer::mesh);
}

Bounds ParticleSystemRenderer::bounds() const {
    const auto* ps = getComponent<ParticleSystem>();
    if (!ps || ps->particleCount() == 0) return Renderer::bounds();
    bool world = ps->main.simulationSpace == ParticleSimulationSpace::World;
    // World-space particles already hold world positions, and transforming them again would shift
    // them.
    auto toWorld = [&](Vec3 p) { return world ? p : transform().transformPoint(p); };
    auto all = ps->particles();
    // Starting at the first particle keeps the world origin out of the box.
    Bounds b(toWorld(all[0].position), Vec3::zero());
    for (const Particle& p : all) {
        Vec3 w = toWorld(p.position);
        // Half the size on each axis: a particle of size 2 reaches 1 unit each way from its
        // centre.
        float r = ps->currentSize(p) * 0.5f;
        b.encapsulate(w - Vec3(r, r, r));
        b.encapsulate(w + Vec3(r, r, r));
    }
    return b;
}

}  // namespace rim
