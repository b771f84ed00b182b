#pragma once

#include <string>

namespace app {

// The build index of the scene to start: the build list's scene 0, or the one named by
// --scene (a build-list name, path or index). -1, with the reason on stderr, when there is
// no such scene or no content folder; checked before anything is written.
constexpr int kNoSuchScene = -1;
constexpr int kNoContent = -2;
int resolveStartScene(const std::string& scene);

// The exit code for a failed resolveStartScene: 2 for a bad value, 1 for missing content.
inline int startSceneExitCode(int resolved) {
    return resolved == kNoSuchScene ? 2 : 1;
}

}  // namespace app
