/*
 * Lets a tester jump to a level by writing the stored level number and then loading whatever the
 * store holds. Typed text is parsed before it is stored, and the range is checked only at load
 * time. Choosing a display type saves the choice and reloads through the same path.
 */
#include "game/flow/parameter_panel_control.h"

#include "game/flow/game_services.h"
#include "game/flow/level_number_text.h"
#include "game/flow/load_scene.h"
#include "platform/core/log.h"
#include "platform/core/prefs/prefs_store.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"
#include "platform/ui/input_field.h"

namespace game {

RIM_REGISTER(ParameterPanelControl, rim::Component, "ParameterPanelControl") {
    t.field("levelNumberInput", &ParameterPanelControl::levelNumberInput);
    t.op("activatePanel", &ParameterPanelControl::activatePanel);
    t.op("LoadLevelFromInput", &ParameterPanelControl::LoadLevelFromInput);
    t.op("LoadLevel", &ParameterPanelControl::LoadLevel);
    t.op("SelectPramterType", &ParameterPanelControl::SelectPramterType);
}

void ParameterPanelControl::activatePanel() {
    LoadScene* loader = LoadScene::Instance.get();
    // Where a loader exists, only a marketing build may toggle the panel; with no loader it
    // toggles freely.
    if (loader && !loader->isMarketingBuild) return;
    sceneObject().setActive(!sceneObject().activeSelf());
}

void ParameterPanelControl::LoadLevelFromInput() {
    const std::string& text = levelNumberInput->text();
    // An empty field is not an error: it loads the level already stored.
    if (!text.empty()) {
        std::optional<int> level = parseLevelNumber(text);
        if (!level) {
            // Nothing written and nothing loaded for a typo.
            rim::Log::warning("Level number \"" + text + "\" is not a whole number");
            return;
        }
        // Range is not checked here: "-3" parses and is stored, then LoadLevel replaces it with 1.
        prefs(runtime()).setInt("CurrentLevel", *level);
    }
    LoadLevel();
}

void ParameterPanelControl::LoadLevel() {
    rim::PrefsStore& store = prefs(runtime());
    int level = store.getInt("CurrentLevel", 0);
    if (level > 0 && level < runtime().sceneCountInBuild()) {
        runtime().loadScene(level);
        return;
    }
    store.setInt("CurrentLevel", 1);
    runtime().loadScene(1);
}

// Saved before the load so that the new scene can read the choice.
void ParameterPanelControl::SelectPramterType(std::string parametername) {
    prefs(runtime()).setString("parametername", parametername);
    LoadLevel();
}

}  // namespace game
