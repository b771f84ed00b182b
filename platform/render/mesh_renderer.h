#pragma once

#include "platform/render/renderer.h"

namespace rim {

// Draws the mesh of the MeshFilter beside it with its materials.
class MeshRenderer : public Renderer {
    RIM_OBJECT(MeshRenderer)
public:
    Bounds bounds() const override;
};

}  // namespace rim
