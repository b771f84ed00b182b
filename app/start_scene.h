#pragma once

#include <string>

namespace rim {
class Runtime;
}

namespace app {

// Queues the first scene: the build list's scene 0, or the one named by --scene (a
// build-list name or index). False, with the reason on stderr, when there is no such scene.
bool loadStartScene(rim::Runtime& rt, const std::string& scene);

}  // namespace app
