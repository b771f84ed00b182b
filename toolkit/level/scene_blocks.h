#pragma once

#include <vector>

#include "platform/core/engine.h"
#include "toolkit/core/variables/enum_flags.h"
#include "toolkit/core/variables/references.h"
#include "toolkit/level/active_scene.h"

namespace quorvel {

// A newly added block points at no value until the designer sets one.
template <class R>
R absent() {
    R r;
    r.clear();
    return r;
}

// Loads a scene by build index after a delay, at most once in its life. Past the last scene
// of the build it restarts the game from restartScene_ID and counts a completion.
class G_AddSetLoadScene : public rim::Component {
    RIM_OBJECT(G_AddSetLoadScene)
public:
    enum class TimerEvent { Nothing = 0, OnEnable = 1, OnDisable = 2, OnTrigger = 3 };
    enum class SceneMode { Nothing = 0, Single = 1, Additive = 2 };
    static constexpr int kTimerEventCount = 4;

    EnumFlags<TimerEvent> selectTriggerEvent;
    SceneMode selectSceneMode = SceneMode::Nothing;
    float delayTime = 0.1f;
    Reference_Integer scene_ID = absent<Reference_Integer>();
    Reference_Integer restartScene_ID = absent<Reference_Integer>();
    Reference_String displayIndexName = absent<Reference_String>();
    int sceneBuildCount = 0;
    bool isSceneloadAlreadyTriggered = false;
    std::vector<int> selectedEnums;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    std::vector<int> GetSelectedEnums() const;
    void OnTriggerLoadSceneByID();
    void TriggerLoadScene();

private:
    void scheduleOn(TimerEvent moment);
    void restart(int restartIndex);
};

// Writes the running scene's build index into a shared integer.
class G_AddGetSceneBuildIndex : public rim::Component {
    RIM_OBJECT(G_AddGetSceneBuildIndex)
public:
    enum class TimerEvent { Nothing = 0, OnEnable = 1, OnTrigger = 2 };

    TimerEvent selectTriggerEvent = TimerEvent::Nothing;
    Reference_Integer sceneIndex = absent<Reference_Integer>();
    ActiveScene scene;

    void onEnable() override;
    void OnTriggerGetCurrentSceneIndex();

private:
    void read();
};

// In a start scene: resumes the scene stored under currentSceneIndexName, or the first
// level (1) on a fresh game.
class G_AddSetInitializeScenes : public rim::Component {
    RIM_OBJECT(G_AddSetInitializeScenes)
public:
    Reference_Integer currentSceneIndex = absent<Reference_Integer>();
    Reference_String currentSceneIndexName;
    Reference_Integer currentDisplayIndex;
    Reference_String currentDisplayIndexName;
    int scene_ID = 0;

    void onEnable() override;
};

}  // namespace quorvel
