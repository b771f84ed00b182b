#pragma once

#include <string>

namespace app {

// The build index of the scene to start: the build list's scene 0, or the one named by
// --scene (a build-list name, path or index). -1, with the reason on stderr, when there is
// no such scene or no content folder; checked before anything is written.
int resolveStartScene(const std::string& scene);

}  // namespace app
