/*
 * Polls the files behind the running scene and reloads the scene when one of them changes. watch()
 * takes a stamp of every file in the scene's closure; poll() takes fresh stamps, checks an edited
 * scene apart from the running one, and only then refreshes the changed assets and asks the
 * runtime for a reload. Everything hangs on scene_, the file whose stamps are held: when the
 * running scene no longer matches it, the stamps are taken anew.
 */
#include "app/scene_watcher.h"

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/scenes/asset_database.h"
#include "platform/core/scenes/build_list.h"
#include "platform/core/scenes/content_check.h"
#include "platform/core/scenes/content_root.h"
#include "platform/core/scenes/content_scene_source.h"
#include "platform/core/scenes/content_usages.h"
#include "platform/core/scenes/scene_file_loader.h"

namespace app {

namespace fs = std::filesystem;

SceneWatcher::SceneWatcher(rim::Runtime& rt) : rt_(rt) {}

void SceneWatcher::afterFrame(float realSeconds) {
    sinceLook_ += realSeconds;
    if (sinceLook_ < kPollSeconds) return;
    // Set to zero rather than reduced by the interval, so one long frame leads to one look, not
    // several in a row.
    sinceLook_ = 0;
    poll();
}

std::string SceneWatcher::runningSceneFile() const {
    rim::Scene* s = rt_.activeScene();
    if (!s) return {};
    // A scene from the build list gets its path there; one loaded by name has a negative index and
    // is taken to lie under scenes/.
    if (s->buildIndex() >= 0) {
        auto* source = dynamic_cast<rim::ContentSceneSource*>(rt_.sceneSource());
        if (source && s->buildIndex() < source->buildList().count())
            return source->buildList().path(s->buildIndex());
        return {};
    }
    return "scenes/" + s->name();
}

// A file that cannot be resolved or found gives a stamp with `exists` false, so removing a file
// and putting it back both count as changes.
SceneWatcher::Stamp SceneWatcher::stampOf(const std::string& logical) const {
    Stamp st;
    st.logical = logical;
    const rim::ContentRoot* root = rim::AssetDatabase::of(rt_).root();
    if (!root) return st;
    rim::ContentPath p = root->resolve(logical);
    if (!p.ok()) return st;
    st.file = p.file;
    std::error_code ec;
    st.exists = fs::is_regular_file(p.file, ec);
    if (st.exists) {
        st.time = fs::last_write_time(p.file, ec);
        st.size = fs::file_size(p.file, ec);
    }
    return st;
}

void SceneWatcher::watch(const std::string& scene) {
    scene_ = scene;
    stamps_.clear();
    const rim::ContentRoot* root = rim::AssetDatabase::of(rt_).root();
    if (!root || scene.empty()) return;
    for (const std::string& f : rim::ContentIndex::closure(*root, scene))
        stamps_.push_back(stampOf(f));
}

bool SceneWatcher::poll() {
    // With a load pending, the active scene is about to be replaced, so the look waits for a later
    // poll.
    if (rt_.hasPendingLoad()) return false;
    std::string scene = runningSceneFile();
    if (scene != scene_) {
        // A new scene runs (the game moved on): watch its files from now.
        watch(scene);
        faults_.clear();
        return false;
    }
    std::vector<std::string> changed;
    for (Stamp& st : stamps_) {
        Stamp now = stampOf(st.logical);
        if (now == st) continue;
        // The new stamp is kept even if the edit turns out faulty, so the same faults are not
        // logged on every poll; the next save triggers another check.
        st = now;
        changed.push_back(st.logical);
    }
    if (changed.empty() || scene_.empty()) return false;
    const rim::ContentRoot* root = rim::AssetDatabase::of(rt_).root();
    if (!root) return false;

    // Read the edited scene as the game would, in a runtime of its own, before touching
    // the running one.
    std::vector<rim::SceneFileError> errors = rim::checkContentFile(*root, scene_);
    if (!errors.empty()) {
        faults_.clear();
        for (const rim::SceneFileError& e : errors) {
            faults_.push_back(e.what());
            rim::Log::error(std::string("watch: ") + e.what());
        }
        rim::Log::error("watch: " + scene_ + ".json kept as it was; fix the file and save again");
        return false;
    }
    faults_.clear();
    rim::AssetDatabase& db = rim::AssetDatabase::of(rt_);
    // Changed prefabs and assets are refreshed before the scene that uses them loads again. The
    // scene's own file is left out because the load reads it.
    for (const std::string& f : changed)
        if (f != scene_) db.reload(f);
    // Not null here: scene_ is not empty and equals the running scene's file, which is empty when
    // there is no active scene.
    rim::Scene* s = rt_.activeScene();
    if (s->buildIndex() >= 0) {
        rt_.loadScene(s->buildIndex());
    } else {
        // The load runs later, so the lambda holds its own copy of the path instead of reaching
        // back into this object.
        std::string file = scene_;
        rt_.loadSceneWith(s->name(), [file](rim::Runtime& r, rim::Scene& sc) {
            rim::SceneFileLoader loader(r);
            if (loader.loadFile(sc, file)) return true;
            for (const rim::SceneFileError& e : loader.errors()) rim::Log::error(e.what());
            return false;
        });
    }
    ++reloads_;
    std::string list;
    for (const std::string& f : changed) list += (list.empty() ? "" : ", ") + f + ".json";
    rim::Log::info("watch: reloading " + scene_ + " after a change to " + list);
    // The files may refer to others now.
    watch(scene_);
    return true;
}

}  // namespace app
