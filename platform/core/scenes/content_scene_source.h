#pragma once

#include "platform/core/runtime.h"
#include "platform/core/scenes/build_list.h"
#include "platform/core/scenes/content_root.h"

namespace rim {

class AssetDatabase;

// Scenes by build index from the build list, read from their scene files.
class ContentSceneSource final : public SceneSource {
public:
    ContentSceneSource(AssetDatabase& assets, BuildList list);

    int sceneCount() const override { return list_.count(); }
    std::string sceneName(int buildIndex) const override;
    // On a fault, logs every fault found and returns false: the load is refused.
    bool build(Runtime& runtime, Scene& scene, int buildIndex) override;

    const BuildList& buildList() const { return list_; }

private:
    AssetDatabase& assets_;
    BuildList list_;
};

// Puts a content folder to work on a runtime: its asset database, and its build list as
// the runtime's scene source. Faults in the build list are logged.
ContentSceneSource& installContent(Runtime& runtime, ContentRoot root,
                                   std::string_view buildList = BuildList::kPath);

}  // namespace rim
