#pragma once

#include <string>

#include "platform/render/renderer.h"

namespace rim {

enum class ParticleRenderMode {
    Billboard = 0,
    Stretch = 1,
    HorizontalBillboard = 2,
    VerticalBillboard = 3,
    Mesh = 4
};

// Draws the particles of the ParticleSystem beside it with its material.
class ParticleSystemRenderer : public Renderer {
    RIM_OBJECT(ParticleSystemRenderer)
public:
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    std::string mesh;  // for Mesh mode: a primitive or model by name
    Bounds bounds() const override;
};

}  // namespace rim
