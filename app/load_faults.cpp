/*
 * Tells whether the scene now running is the one a start asked for, and names that start for
 * messages.
 */
#include "app/load_faults.h"

#include <filesystem>

#include "platform/core/runtime.h"
#include "platform/core/scene.h"

namespace app {

bool startedOn(rim::Runtime& rt, const StartScene& start) {
    const rim::Scene* scene = rt.activeScene();
    if (!scene) return false;
    if (start.file.empty()) return scene->buildIndex() == start.index;
    // Here "levels/a.json" needs a negative build index and the name "a.json".
    return scene->buildIndex() < 0 &&
           scene->name() == std::filesystem::path(start.file).filename().string();
}

std::string startName(const StartScene& start) {
    return start.file.empty() ? "scene " + std::to_string(start.index) : start.file;
}

}  // namespace app
