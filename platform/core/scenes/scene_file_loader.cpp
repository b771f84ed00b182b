/*
 * Turns scene-file text into objects of a scene. Loading by path and loading from text meet in
 * loadDocument, which parses the text, reads it with a FileReader inside a load session, and lets
 * the session's scope commit or roll back. Both ways in clear the errors and objects of the load
 * before.
 */
#include "platform/core/scenes/scene_file_loader.h"

#include "platform/core/runtime.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/core/scenes/asset_database.h"
#include "platform/core/scenes/content_json.h"
#include "platform/core/scenes/file_reader.h"
#include "platform/core/scenes/load_session.h"

namespace rim {

SceneFileLoader::SceneFileLoader(Runtime& runtime)
    : SceneFileLoader(runtime, AssetDatabase::of(runtime)) {}

SceneFileLoader::SceneFileLoader(Runtime& runtime, AssetDatabase& assets)
    : runtime_(runtime), assets_(assets) {}

bool SceneFileLoader::loadFile(Scene& scene, std::string_view path) {
    errors_.clear();
    objects_.clear();
    const ContentRoot* root = assets_.root();
    if (!root) {
        errors_.emplace_back(std::string(path), "",
                             "no content folder is set, so scene files cannot be read");
        return false;
    }
    ContentPath p = root->resolve(path);
    if (!p.ok()) {
        errors_.emplace_back(std::string(path), "", p.error);
        return false;
    }
    std::string text, why;
    if (!readTextFile(p.file, text, why)) {
        errors_.emplace_back(p.display(), "", "the scene file content/" + p.display() + " " + why);
        return false;
    }
    return loadDocument(scene, text, p.display());
}

bool SceneFileLoader::loadText(Scene& scene, std::string_view text, std::string file) {
    errors_.clear();
    objects_.clear();
    return loadDocument(scene, text, file);
}

bool SceneFileLoader::loadDocument(Scene& scene, std::string_view text, const std::string& file) {
    std::optional<Json> doc = parseContentJson(text, file, errors_);
    if (!doc) return false;
    scenefile::SessionScope scope(assets_);
    scenefile::LoadSession& s = scope.session();
    // A session joined in mid-load already holds objects made by others, so this document's
    // objects are counted from here.
    size_t first = s.newObjects.size();
    scenefile::FileReader reader(s, file);
    reader.attempt([&] { reader.readObjects(*doc, scene, false, nullptr, ""); });
    // Runs even when readObjects was cut short, so that faulty references are reported in the same
    // pass.
    reader.finish();
    // Taken before close(), while the session is surely still there. A joined session also hands
    // over faults reported before this document.
    errors_ = s.allErrors();
    std::vector<SceneObject*> made;
    for (size_t i = first; i < s.newObjects.size(); ++i)
        if (SceneObject* o = s.newObjects[i].get(); o && o->scene() == &scene) made.push_back(o);
    // On failure objects_ stays empty, as the caller left it, and the pointers in made are dropped
    // unused.
    if (!scope.close()) return false;
    objects_ = std::move(made);
    return true;
}

std::vector<SceneObject*> spawnSceneText(Runtime& runtime, Scene& scene, std::string_view text) {
    SceneFileLoader loader(runtime);
    if (!loader.loadText(scene, text)) throw loader.errors().front();
    // Reached only after a load without faults, so no lifecycle runs on part of a scene.
    runtime.activate(loader.objects());
    return loader.objects();
}

}  // namespace rim
