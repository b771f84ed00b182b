/*
 * Keeps a game's level progress in the preference store and in two designer variables. Enabling
 * the controller writes the running scene's build index to both places and reads the display
 * number back from the store. The update operation then adds one to each variable and stores the
 * results. The reset operation empties the store and returns to scene 0, while the initializer
 * simply loads scene 1.
 */
#include "toolkit/level/level_blocks.h"

#include <cstdint>

#include "platform/core/prefs/prefs_store.h"
#include "platform/core/reflect/type_builder.h"
#include "toolkit/core/db/db_blocks.h"

namespace quorvel {

namespace {
// Counters wrap at the int range as every toolkit counter does, never overflow.
int next(int v) {
    // Unsigned addition avoids the undefined behaviour of signed overflow: 4 gives 5, and
    // 2147483647 gives -2147483648.
    return static_cast<int>(static_cast<uint32_t>(v) + 1u);
}
}  // namespace

RIM_REGISTER(G_AddLevel_Controller, rim::Component, "Quorvel.Levels.G_AddLevel_Controller") {
    t.field("loadIndexName", &G_AddLevel_Controller::loadIndexName);
    t.field("loadIndex", &G_AddLevel_Controller::loadIndex);
    t.field("displayIndexName", &G_AddLevel_Controller::displayIndexName);
    t.field("displayIndex", &G_AddLevel_Controller::displayIndex);
    t.hidden("scene", &G_AddLevel_Controller::scene);
    t.hidden("isAlreadyUapdatedValue", &G_AddLevel_Controller::isAlreadyUapdatedValue);
    t.op("OnTriggerUpdateValues", &G_AddLevel_Controller::OnTriggerUpdateValues);
    t.op("OnTriggerResetGame", &G_AddLevel_Controller::OnTriggerResetGame);
}
RIM_REGISTER(G_AddLevel_Initializer, rim::Component, "Quorvel.Levels.G_AddLevel_Initializer") {
    t.field("loadIndexName", &G_AddLevel_Initializer::loadIndexName);
    t.field("loadIndex", &G_AddLevel_Initializer::loadIndex);
    t.field("displayIndexName", &G_AddLevel_Initializer::displayIndexName);
    t.field("displayIndex", &G_AddLevel_Initializer::displayIndex);
}

void G_AddLevel_Controller::onEnable() {
    rim::PrefsStore& store = prefsStore(runtime());
    scene = ActiveScene::of(runtime());
    loadIndex.SetValue(scene.buildIndex);
    store.setInt(loadIndexName.Value(), loadIndex.Value());
    int display = store.getInt(displayIndexName.Value(), 0);
    // A fresh game shows level 1 without storing it yet.
    displayIndex.SetValue(display == 0 ? 1 : display);
}

void G_AddLevel_Controller::OnTriggerUpdateValues() {
    // The first call sets the flag and onEnable leaves it alone, so a repeated call cannot skip a
    // level: in scene 3 the first call stores 4, and a second one changes nothing.
    if (isAlreadyUapdatedValue) return;
    rim::PrefsStore& store = prefsStore(runtime());
    isAlreadyUapdatedValue = true;
    loadIndex.SetValue(next(loadIndex.Value()));
    displayIndex.SetValue(next(displayIndex.Value()));
    store.setInt(loadIndexName.Value(), loadIndex.Value());
    store.setInt(displayIndexName.Value(), displayIndex.Value());
}

void G_AddLevel_Controller::OnTriggerResetGame() {
    // This removes every key in the store, not just the two named here, and comes before the load
    // so that scene 0 starts from an empty store.
    prefsStore(runtime()).deleteAll();
    runtime().loadScene(0, rim::LoadSceneMode::Single);
}

void G_AddLevel_Initializer::start() {
    runtime().loadScene(1, rim::LoadSceneMode::Single);
}

}  // namespace quorvel
