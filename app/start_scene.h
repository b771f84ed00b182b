#pragma once

#include <string>

namespace rim {
class Runtime;
}

namespace app {

constexpr int kNoSuchScene = -1;
constexpr int kNoContent = -2;

// Where a run starts: the build list's scene 0, the one named by --scene (a build-list
// name or index), or a scene file of the content folder outside the build list
// ("toolkit_showcase" for content/scenes/toolkit_showcase.json).
struct StartScene {
    int index = 0;
    std::string file;  // content path ("scenes/NAME") when outside the build list
    int error = 0;     // kNoSuchScene or kNoContent, with the reason on stderr
};

// Checked before anything is written.
// `build` names another build list of the content folder; empty: build.json.
StartScene resolveStartScene(const std::string& scene, const std::string& build = {});

// The exit code for a failed resolveStartScene: 2 for a bad value, 1 for missing content.
inline int startSceneExitCode(const StartScene& s) {
    return s.error == kNoSuchScene ? 2 : 1;
}

// Loads the start on a runtime with the engine installed. A level of the build list needs
// what the start scene leaves behind (the level sequencer), so scene 0 runs first for the
// frames it takes to set itself up.
void beginAt(rim::Runtime& rt, const StartScene& start, float frame);

}  // namespace app
