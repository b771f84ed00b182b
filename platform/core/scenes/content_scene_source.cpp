/*
 * Serves the runtime's scene requests by build index, reading the listed file into the scene it is
 * given. Installation goes in order: the asset database, the build list, then the source that uses
 * both. A load that fails is logged and returned as false.
 */
#include "platform/core/scenes/content_scene_source.h"

#include "platform/core/log.h"
#include "platform/core/scenes/asset_database.h"
#include "platform/core/scenes/scene_file_loader.h"

namespace rim {

ContentSceneSource::ContentSceneSource(AssetDatabase& assets, BuildList list)
    : assets_(assets), list_(std::move(list)) {}

std::string ContentSceneSource::sceneName(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= list_.count()) return {};
    return list_.name(buildIndex);
}

bool ContentSceneSource::build(Runtime& runtime, Scene& scene, int buildIndex) {
    std::string what = "Scene " + std::to_string(buildIndex);
    if (buildIndex < 0 || buildIndex >= list_.count()) {
        Log::error(what + " is not in the build list");
        return false;
    }
    what += " ('" + list_.name(buildIndex) + "')";
    // An empty path is the placeholder BuildList leaves for an entry it could not use.
    if (list_.path(buildIndex).empty()) {
        Log::error(what + " was not loaded: its build-list entry is faulty");
        return false;
    }
    SceneFileLoader loader(runtime, assets_);
    bool ok = false;
    try {
        ok = loader.loadFile(scene, list_.path(buildIndex));
    } catch (const std::exception& e) {
        // Only the exception's own message is logged on this way out, not the faults the loader
        // had collected.
        Log::error(what + " was not loaded: " + e.what());
        return false;
    }
    if (ok) return true;
    Log::error(what + " was not loaded; the running scenes stay as they are");
    for (const SceneFileError& e : loader.errors()) Log::error(e.what());
    return false;
}

ContentSceneSource& installContent(Runtime& runtime, ContentRoot root, std::string_view buildList) {
    // The source keeps a reference to this database, so the database has to outlive it.
    AssetDatabase& db = AssetDatabase::install(runtime, root);
    std::vector<SceneFileError> errors;
    BuildList list = BuildList::read(root, errors, buildList);
    // Faults do not stop the installation; the sound entries stay loadable at their written
    // indices.
    for (const SceneFileError& e : errors) Log::error(e.what());
    auto source = std::make_shared<ContentSceneSource>(db, std::move(list));
    // The services share ownership, which keeps the source alive after this function returns;
    // setSceneSource() gets only the bare pointer.
    runtime.services().set<ContentSceneSource>(source);
    runtime.setSceneSource(source.get());
    return *source;
}

}  // namespace rim
