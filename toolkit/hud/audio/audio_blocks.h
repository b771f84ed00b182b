#pragma once

#include <vector>

#include "platform/core/engine.h"
#include "toolkit/core/variables/references.h"

namespace quorvel {

// A sound is a scene object whose audio source plays when the object is activated; the
// blocks play it by activating the object and stop it by deactivating it. Both obey the
// audio mode: while it reads false they neither start nor stop anything. Every play and
// stop is a scheduled call without a guard, and the automatic stop is timed from the
// trigger, so a sound lives audioLifeTime - playDelayTime seconds.

class G_AddAudioTarget : public rim::Component {
    RIM_OBJECT(G_AddAudioTarget)
public:
    enum class PlayEventType {
        Nothing = 0,
        PlayOnEnable = 1,
        PlayOnDisable = 2,
        PlayOnTrigger = 3
    };
    enum class StopEventType { Nothing = 0, StopAuto = 1, StopOnTrigger = 2 };

    Reference_Boolean isEnableAudioPlayMode;
    PlayEventType selectPlayEvent = PlayEventType::Nothing;
    rim::Ref<rim::SceneObject> target;
    float playDelayTime = 0.1f;
    StopEventType selectStopEvent = StopEventType::Nothing;
    float audioLifeTime = 0.1f;

    void awake() override;
    void onEnable() override { playAt(PlayEventType::PlayOnEnable); }
    void onDisable() override { playAt(PlayEventType::PlayOnDisable); }
    void OnTriggerPlayAudio() { playAt(PlayEventType::PlayOnTrigger); }
    void OnTriggerStopAudio();
    void TriggerPlayAudio();
    void TriggerStopAudio();
    void OnTriggerEnableAudioPlayMode() { isEnableAudioPlayMode.SetValue(true); }
    void OnTriggerDisableAudioPlayMode() { isEnableAudioPlayMode.SetValue(false); }

private:
    void playAt(PlayEventType moment);
};

// Plays the listed sounds one per trigger, in turn, back to the first after the last.
// A trigger while the next sound is still sounding does nothing and keeps the turn.
class G_AddAudioCycle : public rim::Component {
    RIM_OBJECT(G_AddAudioCycle)
public:
    enum class PlayEventType { Nothing = 0, PlayOnTrigger = 1 };
    enum class StopEventType { Nothing = 0, StopAuto = 1, StopOnTrigger = 2 };

    Reference_Boolean isEnableAudioPlayMode;
    PlayEventType selectPlayEvent = PlayEventType::Nothing;
    std::vector<rim::Ref<rim::SceneObject>> targetList;
    float playDelayTime = 0.1f;
    StopEventType selectStopEvent = StopEventType::Nothing;
    float audioLifeTime = 0.1f;
    int counter = 0;

    void awake() override;
    // One automatic stop per enable: plays later in the same enable are not stopped by it.
    void onEnable() override;
    void OnTriggerPlayAudio();
    void OnTriggerStopAudio();
    void TriggerPlayAudio();
    void TriggerStopAudio();
    void OnTriggerEnableAudioPlayMode() { isEnableAudioPlayMode.SetValue(true); }
    void OnTriggerDisableAudioPlayMode() { isEnableAudioPlayMode.SetValue(false); }
};

}  // namespace quorvel
