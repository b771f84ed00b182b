#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "game/flow/game_manager.h"
#include "game/flow/level_sequence.h"
#include "game/flow/load_scene_controller.h"
#include "platform/core/runtime.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/core/scenes/build_list.h"
#include "platform/core/scenes/content_root.h"
#include "platform/core/scenes/content_scene_source.h"
#include "platform/core/scenes/scene_file_loader.h"

namespace leveltest {

// The content folder under test: $RIMRUSH_CONTENT when set (as under ctest, or a copy
// with an added level), else the source tree's. The program and the engine are pointed at
// the same one, so the checks and the runs agree.
inline std::string contentDir() {
    const char* env = std::getenv("RIMRUSH_CONTENT");
    std::string dir = env && *env ? env : RIMRUSH_CONTENT_DIR;
    ::setenv("RIMRUSH_CONTENT", dir.c_str(), 1);
    return dir;
}

inline int buildSize() {
    std::vector<rim::SceneFileError> errors;
    return rim::BuildList::read(rim::ContentRoot(contentDir()), errors).count();
}

// The level sequencer's settings as the start scene (build index 0) sets them, read from
// its scene file without waking it.
inline game::SequencerSettings sequencerSettings() {
    rim::Runtime rt;
    rim::ContentSceneSource& source = rim::installContent(rt, rim::ContentRoot(contentDir()));
    game::SequencerSettings s;
    s.sceneCount = source.sceneCount();
    if (s.sceneCount == 0) {
        ADD_FAILURE() << "the build list of " << contentDir() << " is empty";
        return s;
    }
    rim::Scene& scene = rt.createScene("probe");
    rim::SceneFileLoader loader(rt);
    if (!loader.loadFile(scene, source.buildList().path(0))) {
        ADD_FAILURE() << "the start scene does not load";
        return s;
    }
    for (rim::SceneObject* o : loader.objects()) {
        if (auto* c = o->getComponent<game::LoadSceneController>()) {
            s.repeatableLevelStartIndex = c->_repeatableLevelStartIndex;
            s.repeatableLevelEndIndex = c->_repeatableLevelEndIndex;
            s.bonusLevelStartIndex = c->_bonusLevelStartIndex;
            s.bonusLevelLoadGap = c->_bonusLevelLoadGap;
            return s;
        }
    }
    ADD_FAILURE() << "the start scene has no LoadSceneController";
    return s;
}

// Each build scene's GameManager bonus flag (none for a scene without one), read from the
// scene files without waking them.
inline std::vector<std::optional<bool>> bonusFlags() {
    rim::Runtime rt;
    rim::ContentSceneSource& source = rim::installContent(rt, rim::ContentRoot(contentDir()));
    std::vector<std::optional<bool>> flags;
    for (int i = 0; i < source.sceneCount(); ++i) {
        rim::Scene& scene = rt.createScene("probe" + std::to_string(i));
        rim::SceneFileLoader loader(rt);
        std::optional<bool> flag;
        if (loader.loadFile(scene, source.buildList().path(i))) {
            for (const auto& o : scene.objects())
                if (auto* gm = o->getComponent<game::GameManager>()) flag = gm->bonusLevel;
        } else {
            ADD_FAILURE() << source.buildList().path(i) << " does not load";
        }
        flags.push_back(flag);
    }
    return flags;
}

}  // namespace leveltest
