/*
 * Keeps one loader object alive across scenes and loads the level number stored in the
 * preferences, repairing that number when it cannot be used.
 */
#include "game/flow/load_scene.h"

#include "game/flow/game_services.h"
#include "game/flow/single_instance.h"
#include "platform/core/prefs/prefs_store.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"

namespace game {

RIM_REGISTER(LoadScene, rim::Component, "LoadScene") {
    t.field("isMarketingBuild", &LoadScene::isMarketingBuild);
    t.hidden("currentLevel", &LoadScene::currentLevel);
    t.op("LoadLevel", &LoadScene::LoadLevel);
}

void LoadScene::awake() {
    publishLast(Instance, this);
    runtime().dontDestroyOnLoad(sceneObject());
}

void LoadScene::LoadLevel() {
    rim::PrefsStore& store = prefs(runtime());
    // Usable levels run from 1 to the scene count minus one: with 10 scenes, 9 loads as stored,
    // while 0 and 10 both become 1.
    currentLevel = store.getInt("CurrentLevel", 0);
    // A negative stored level is as unusable as one past the build: start again at 1.
    if (currentLevel <= 0 || currentLevel >= runtime().sceneCountInBuild()) {
        currentLevel = 1;
        store.setInt("CurrentLevel", 1);
    }
    runtime().loadScene(currentLevel);
}

}  // namespace game
