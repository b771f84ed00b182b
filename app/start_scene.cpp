#include "app/start_scene.h"

#include <charconv>
#include <cstdio>

#include "platform/core/runtime.h"

namespace app {

bool loadStartScene(rim::Runtime& rt, const std::string& scene) {
    int count = rt.sceneCountInBuild();
    if (count == 0) {
        std::fprintf(stderr, "rimrush: the build list holds no scenes\n");
        return false;
    }
    if (scene.empty()) {
        rt.loadScene(0);
        return true;
    }
    int index = -1;
    auto [p, ec] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
    bool numeric = ec == std::errc() && p == scene.data() + scene.size();
    if (!numeric) {
        for (int i = 0; i < count; ++i) {
            std::string name = rt.sceneSource()->sceneName(i);
            // By its name or by its path in the build list.
            if (name == scene || name.substr(name.rfind('/') + 1) == scene) index = i;
        }
    }
    if (index < 0 || index >= count) {
        std::fprintf(stderr, "rimrush: --scene %s: no such scene (the build holds %d, 0 to %d)\n",
                     scene.c_str(), count, count - 1);
        return false;
    }
    rt.loadScene(index);
    return true;
}

}  // namespace app
