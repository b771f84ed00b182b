/*
 * Turns the --scene and --build values into a place to start, then loads it. resolveStartScene
 * looks only at the content folder and answers with a StartScene holding an index, a file or an
 * error. beginAt acts on that answer: a file goes straight to its own loader, while an index above
 * 0 goes by way of scene 0. It does not look at the error field, so a caller has to check that
 * first.
 */
#include "app/start_scene.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "game/flow/load_scene_controller.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/scene.h"
#include "platform/core/scenes/build_list.h"
#include "platform/core/scenes/content_root.h"
#include "platform/core/scenes/scene_file_loader.h"

namespace app {

namespace {

// "NAME" or "scenes/NAME" of a scene file in the content folder, never outside it.
std::string sceneFileIn(const rim::ContentRoot& root, const std::string& scene) {
    std::filesystem::path p(scene);
    if (p.is_absolute()) return {};
    // Only a whole ".." component is refused; a name that merely contains two dots passes.
    for (const auto& part : p)
        if (part == "..") return {};
    // Every accepted spelling ends as scenes/NAME: "toolkit_showcase.json" loses its extension,
    // then gains the folder. Any other extension stays part of the name.
    std::string rel = p.extension() == ".json" ? p.replace_extension().string() : p.string();
    if (rel.rfind("scenes/", 0) != 0) rel = "scenes/" + rel;
    std::error_code ec;
    // With the error code overload a failed lookup counts as no file instead of throwing.
    return std::filesystem::is_regular_file(root.folder() / (rel + ".json"), ec) ? rel
                                                                                 : std::string();
}

}  // namespace

StartScene resolveStartScene(const std::string& scene, const std::string& build) {
    StartScene start;
    std::optional<rim::ContentRoot> root = rim::ContentRoot::find();
    if (!root) {
        std::fprintf(
            stderr,
            "rimrush: the content folder was not found (set RIMRUSH_CONTENT to its path)\n");
        start.error = kNoContent;
        return start;
    }
    std::vector<rim::SceneFileError> errors;
    const std::string listPath = build.empty() ? rim::BuildList::kPath : build;
    if (!build.empty()) {
        rim::ContentPath p = root->resolve(listPath);
        std::error_code ec;
        if (!p.ok() || !std::filesystem::is_regular_file(p.file, ec)) {
            std::fprintf(
                stderr, "rimrush: --build %s: %s\n", build.c_str(),
                p.ok() ? ("no build list content/" + p.display()).c_str() : p.error.c_str());
            start.error = kNoSuchScene;
            return start;
        }
    }
    rim::BuildList list = rim::BuildList::read(*root, errors, listPath);
    int count = list.count();
    if (count == 0) {
        std::fprintf(stderr, "rimrush: the build list in %s holds no scenes\n",
                     root->folder().string().c_str());
        start.error = kNoContent;
        return start;
    }
    // The default index 0 stands, now that the list is known to hold at least one scene.
    if (scene.empty()) return start;
    int index = -1;
    auto [p, ec] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
    // The whole text must be digits for it to count as an index: "3" does, while "3a" stops at the
    // letter and is looked up as a name.
    bool number = ec == std::errc() && p == scene.data() + scene.size();
    if (!number) index = list.indexOf(scene);
    if (index >= 0 && index < count) {
        start.index = index;
        return start;
    }
    // A number outside the list, such as 12 in a build of 5, is an error and is not tried as a
    // file name.
    if (!number) {
        start.file = sceneFileIn(*root, scene);
        if (!start.file.empty()) return start;
    }
    std::string names;
    for (int i = 0; i < count; ++i) names += (i ? ", " : "") + list.name(i);
    std::fprintf(stderr,
                 "rimrush: --scene %s: no such scene (the build holds %d: %s; other scene files "
                 "of content/scenes/ are named without .json)\n",
                 scene.c_str(), count, names.c_str());
    start.error = kNoSuchScene;
    return start;
}

void beginAt(rim::Runtime& rt, const StartScene& start, float frame) {
    if (!start.file.empty()) {
        // The loader captures its own copy of the path, so it does not depend on how long the
        // caller keeps start.
        std::string file = start.file;
        std::string name = std::filesystem::path(file).filename().string();
        rt.loadSceneWith(name, [file](rim::Runtime& r, rim::Scene& s) {
            rim::SceneFileLoader loader(r);
            if (loader.loadFile(s, file)) return true;
            for (const rim::SceneFileError& e : loader.errors()) rim::Log::error(e.what());
            return false;
        });
        return;
    }
    // Set before scene 0 loads, so that the wanted index is already there while that scene sets
    // itself up.
    if (start.index > 0)
        rt.services().set<game::LevelUnderTest>(
            std::make_shared<game::LevelUnderTest>(game::LevelUnderTest{start.index}));
    rt.loadScene(0);
    if (start.index == 0) return;
    // One frame to load the start scene, one for the level it sends the player to. A scene
    // the sequencer does not play as a level then replaces the one it chose.
    rt.step(frame);
    rt.step(frame);
    rim::Scene* active = rt.activeScene();
    // If the sequencer already went to the wanted level, it is left running instead of being
    // loaded a second time.
    if (!active || active->buildIndex() != start.index) rt.loadScene(start.index);
}

}  // namespace app
