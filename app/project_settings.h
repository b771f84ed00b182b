#pragma once

#include <filesystem>

namespace rim {
class Runtime;
}

namespace app {

// Applies content/project.json, the project-wide settings a designer keeps beside the
// scenes: the layer pairs that never collide, in 3D and 2D, and the physics step.
//   {"physics":   {"ignoreLayerCollisions": [[8, 17]]},
//    "physics2d": {"ignoreLayerCollisions": []},
//    "time":      {"fixedDeltaTime": 0.02}}
// A missing file changes nothing; a faulty one is logged with its location and ignored.
void applyProjectSettings(rim::Runtime& rt, const std::filesystem::path& contentFolder);

}  // namespace app
