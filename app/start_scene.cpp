#include "app/start_scene.h"

#include <charconv>
#include <cstdio>
#include <optional>

#include "platform/core/scenes/build_list.h"
#include "platform/core/scenes/content_root.h"

namespace app {

int resolveStartScene(const std::string& scene) {
    std::optional<rim::ContentRoot> root = rim::ContentRoot::find();
    if (!root) {
        std::fprintf(
            stderr,
            "rimrush: the content folder was not found (set RIMRUSH_CONTENT to its path)\n");
        return kNoContent;
    }
    std::vector<rim::SceneFileError> errors;
    rim::BuildList list = rim::BuildList::read(*root, errors);
    int count = list.count();
    if (count == 0) {
        std::fprintf(stderr, "rimrush: the build list in %s holds no scenes\n",
                     root->folder().string().c_str());
        return kNoContent;
    }
    if (scene.empty()) return 0;
    int index = -1;
    auto [p, ec] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
    if (ec != std::errc() || p != scene.data() + scene.size()) index = list.indexOf(scene);
    if (index < 0 || index >= count) {
        std::string names;
        for (int i = 0; i < count; ++i) names += (i ? ", " : "") + list.name(i);
        std::fprintf(stderr, "rimrush: --scene %s: no such scene (the build holds %d: %s)\n",
                     scene.c_str(), count, names.c_str());
        return kNoSuchScene;
    }
    return index;
}

}  // namespace app
