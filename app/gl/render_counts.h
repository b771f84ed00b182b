#pragma once

#include <cstdint>

namespace app::gl {

// What one frame asked of the GPU.
struct RenderCounts {
    int64_t triangles = 0;
    int drawCalls = 0;
    int instances = 0;  // meshes drawn, counting each instance of an instanced draw
    int culled = 0;     // meshes left out as outside the view or too far
};

}  // namespace app::gl
