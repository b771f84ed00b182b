/*
 * Moves the game between scenes by build index and keeps the related progress in the preference
 * store. The loader turns a chosen moment into a delayed call of TriggerLoadScene, which loads the
 * wanted scene or, past the end of the build, hands over to restart. Its awake must run first,
 * since the later steps rely on the moment list and scene count cached there. The other two blocks
 * copy the running scene's index into a variable, and pick the scene to resume from a stored
 * index.
 */
#include "toolkit/level/scene_blocks.h"

#include <cstdint>
#include <string>

#include "platform/core/log.h"
#include "platform/core/prefs/prefs_store.h"
#include "platform/core/reflect/type_builder.h"
#include "toolkit/core/db/db_blocks.h"
#include "toolkit/core/events/delayed_trigger.h"

namespace quorvel {

namespace {
constexpr const char* kRecycleKey = "GameStartedRecycle";
// The completion count is read back under this key, so renaming it would make the count start
// again from 0.
constexpr const char* kCompletionKey = "gameCompletionCount";
constexpr const char* kRestartIndexKey = "I_CurrentLevel-Index";
// This must match the name given to t.op for TriggerLoadScene, because the delayed call is
// requested by that string.
constexpr const char* kLoadOperation = "TriggerLoadScene";
}  // namespace

RIM_ENUM_NAMES(G_AddSetLoadScene::TimerEvent, "TimerEvent",
               ({{"Nothing", 0}, {"OnEnable", 1}, {"OnDisable", 2}, {"OnTrigger", 3}}));
RIM_ENUM_NAMES(G_AddSetLoadScene::SceneMode, "SceneMode",
               ({{"Nothing", 0}, {"Single", 1}, {"Additive", 2}}));
// OnTrigger is 2 here but 3 in G_AddSetLoadScene, so the numbers of the two TimerEvent enums are
// not interchangeable.
RIM_ENUM_NAMES(G_AddGetSceneBuildIndex::TimerEvent, "TimerEvent",
               ({{"Nothing", 0}, {"OnEnable", 1}, {"OnTrigger", 2}}));

RIM_REGISTER(G_AddSetLoadScene, rim::Component, "Quorvel.GetSet.G_AddSetLoadScene") {
    t.field("selectTriggerEvent", &G_AddSetLoadScene::selectTriggerEvent);
    t.field("selectSceneMode", &G_AddSetLoadScene::selectSceneMode);
    t.field("delayTime", &G_AddSetLoadScene::delayTime);
    t.field("scene_ID", &G_AddSetLoadScene::scene_ID);
    t.field("restartScene_ID", &G_AddSetLoadScene::restartScene_ID);
    t.field("displayIndexName", &G_AddSetLoadScene::displayIndexName);
    t.hidden("sceneBuildCount", &G_AddSetLoadScene::sceneBuildCount);
    t.hidden("isSceneloadAlreadyTriggered", &G_AddSetLoadScene::isSceneloadAlreadyTriggered);
    t.hidden("selectedEnums", &G_AddSetLoadScene::selectedEnums);
    t.op("OnTriggerLoadSceneByID", &G_AddSetLoadScene::OnTriggerLoadSceneByID);
    t.op("TriggerLoadScene", &G_AddSetLoadScene::TriggerLoadScene);
}
RIM_REGISTER(G_AddGetSceneBuildIndex, rim::Component, "Quorvel.GetSet.G_AddGetSceneBuildIndex") {
    t.field("selectTriggerEvent", &G_AddGetSceneBuildIndex::selectTriggerEvent);
    t.field("sceneIndex", &G_AddGetSceneBuildIndex::sceneIndex);
    t.hidden("scene", &G_AddGetSceneBuildIndex::scene);
    t.op("OnTriggerGetCurrentSceneIndex", &G_AddGetSceneBuildIndex::OnTriggerGetCurrentSceneIndex);
}
RIM_REGISTER(G_AddSetInitializeScenes, rim::Component, "G_AddSetInitializeScenes") {
    t.field("currentSceneIndex", &G_AddSetInitializeScenes::currentSceneIndex);
    t.field("currentSceneIndexName", &G_AddSetInitializeScenes::currentSceneIndexName);
    t.field("currentDisplayIndex", &G_AddSetInitializeScenes::currentDisplayIndex);
    t.field("currentDisplayIndexName", &G_AddSetInitializeScenes::currentDisplayIndexName);
    t.hidden("scene_ID", &G_AddSetInitializeScenes::scene_ID);
}

// ---- G_AddSetLoadScene ----

std::vector<int> G_AddSetLoadScene::GetSelectedEnums() const {
    return chosenEnumerators(selectTriggerEvent.bits, kTimerEventCount);
}

void G_AddSetLoadScene::awake() {
    // The selection is expanded once, so a later change to selectTriggerEvent has no effect until
    // this list is filled again.
    selectedEnums = GetSelectedEnums();
    sceneBuildCount = runtime().sceneCountInBuild();
}

void G_AddSetLoadScene::scheduleOn(TimerEvent moment) {
    if (holds(selectedEnums, static_cast<int>(moment)))
        scheduleUnlessPending(*this, kLoadOperation, delayTime);
}

void G_AddSetLoadScene::onEnable() {
    scheduleOn(TimerEvent::OnEnable);
}
void G_AddSetLoadScene::onDisable() {
    scheduleOn(TimerEvent::OnDisable);
}
void G_AddSetLoadScene::OnTriggerLoadSceneByID() {
    scheduleOn(TimerEvent::OnTrigger);
}

void G_AddSetLoadScene::TriggerLoadScene() {
    // These checks come before the flag is set, so a call with no scene or no mode does not use up
    // the single load.
    if (!scene_ID.isPresent() || selectSceneMode == SceneMode::Nothing) return;
    const int n = scene_ID.Value();
    if (isSceneloadAlreadyTriggered) return;
    isSceneloadAlreadyTriggered = true;
    const rim::LoadSceneMode mode = selectSceneMode == SceneMode::Single
                                        ? rim::LoadSceneMode::Single
                                        : rim::LoadSceneMode::Additive;
    // Build indices start at 0: with 5 scenes in the build, index 4 still loads and index 5 goes
    // on to the restart below.
    if (n < sceneBuildCount) {
        // An ordinary load stores 0 here, while restart stores 1, so the key tells the two cases
        // apart after the load.
        prefsStore(runtime()).setInt(kRecycleKey, 0);
        runtime().loadScene(n, mode);
        return;
    }
    // Played through: start over from the restart scene.
    if (!restartScene_ID.isPresent()) return;
    restart(restartScene_ID.Value());
}

void G_AddSetLoadScene::restart(int restartIndex) {
    rim::PrefsStore& store = prefsStore(runtime());
    // The old count has to be read before deleteAll below, which would otherwise set it back to 0.
    // The unsigned addition wraps instead of overflowing.
    const int completions =
        static_cast<int>(static_cast<uint32_t>(store.getInt(kCompletionKey, 0)) + 1u);
    if (selectSceneMode == SceneMode::Single) {
        // Single mode leaves the other stored keys alone, and records the restart index in both
        // scene_ID and the store.
        store.setInt(kRecycleKey, 1);
        store.setInt(kCompletionKey, completions);
        scene_ID.SetValue(restartIndex);
        store.setInt(kRestartIndexKey, restartIndex);
        runtime().loadScene(restartIndex, rim::LoadSceneMode::Single);
        return;
    }
    // Additive mode empties the store first, so the flag and the count must be written after this
    // call or they would be lost.
    store.deleteAll();
    store.setInt(kRecycleKey, 1);
    store.setInt(kCompletionKey, completions);
    // The display number carries on counting past the levels already played.
    const int64_t display = static_cast<int64_t>(sceneBuildCount - 1) * completions + 1;
    // With 5 scenes in the build and 2 completions this stores (5 - 1) * 2 + 1 = 9. The product is
    // formed in 64 bits so that it cannot overflow before it is narrowed.
    store.setInt(displayIndexName.Value(), static_cast<int32_t>(display));
    runtime().loadScene(restartIndex, rim::LoadSceneMode::Additive);
}

// ---- G_AddGetSceneBuildIndex ----

void G_AddGetSceneBuildIndex::read() {
    if (!sceneIndex.isPresent()) return;
    scene = ActiveScene::of(runtime());
    sceneIndex.SetValue(scene.buildIndex);
}

void G_AddGetSceneBuildIndex::onEnable() {
    // The choice is a single value and not a set of flags, so a block reads either on enable or on
    // request, not both.
    if (selectTriggerEvent == TimerEvent::OnEnable) read();
}
void G_AddGetSceneBuildIndex::OnTriggerGetCurrentSceneIndex() {
    if (selectTriggerEvent == TimerEvent::OnTrigger) read();
}

// ---- G_AddSetInitializeScenes ----

void G_AddSetInitializeScenes::onEnable() {
    // Without currentSceneIndex the block does nothing at all, not even load a scene.
    if (!currentSceneIndex.isPresent()) return;
    rim::PrefsStore& store = prefsStore(runtime());
    scene_ID = store.getInt(currentSceneIndexName.Value(), 0);
    rim::Log::info("scene_ID: " + std::to_string(scene_ID));
    // A missing key reads as 0, so 0 stands for a fresh game: a stored 3 resumes scene 3, while 0
    // leads to scene 1 and display number 1.
    if (scene_ID != 0) {
        currentSceneIndex.SetValue(scene_ID);
    } else {
        currentSceneIndex.SetValue(1);
        currentDisplayIndex.SetValue(1);
        // The display number is stored, but scene index 1 goes to the variable alone, so the next
        // start takes this branch again unless an index has been stored elsewhere by then.
        store.setInt(currentDisplayIndexName.Value(), 1);
    }
    rim::Log::info("scene_ID: " + std::to_string(currentSceneIndex.Value()));
    runtime().loadScene(currentSceneIndex.Value(), rim::LoadSceneMode::Single);
}

}  // namespace quorvel
