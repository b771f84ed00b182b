/*
 * Plays and stops sounds by switching scene objects on and off through delayed calls. The event
 * methods only check whether the selected event fits and then schedule TriggerPlayAudio or
 * TriggerStopAudio by name; those two check the audio mode and change the objects. The mode
 * therefore counts at the moment the delayed call runs, not when it was requested. The
 * single-target block takes its start from enable, disable or a trigger, while the cycle block
 * keeps a counter that picks the next entry of its list.
 */
#include "toolkit/hud/audio/audio_blocks.h"

#include "platform/core/reflect/type_builder.h"

namespace quorvel {

RIM_ENUM_NAMES(G_AddAudioTarget::PlayEventType, "PlayEventType",
               ({{"Nothing", 0}, {"PlayOnEnable", 1}, {"PlayOnDisable", 2}, {"PlayOnTrigger", 3}}));
RIM_ENUM_NAMES(G_AddAudioTarget::StopEventType, "StopEventType",
               ({{"Nothing", 0}, {"StopAuto", 1}, {"StopOnTrigger", 2}}));
RIM_ENUM_NAMES(G_AddAudioCycle::PlayEventType, "PlayEventType",
               ({{"Nothing", 0}, {"PlayOnTrigger", 1}}));
RIM_ENUM_NAMES(G_AddAudioCycle::StopEventType, "StopEventType",
               ({{"Nothing", 0}, {"StopAuto", 1}, {"StopOnTrigger", 2}}));

RIM_REGISTER(G_AddAudioTarget, rim::Component, "Quorvel.Audio.G_AddAudioTarget") {
    t.field("isEnableAudioPlayMode", &G_AddAudioTarget::isEnableAudioPlayMode);
    t.field("selectPlayEvent", &G_AddAudioTarget::selectPlayEvent);
    t.field("target", &G_AddAudioTarget::target);
    t.field("playDelayTime", &G_AddAudioTarget::playDelayTime);
    t.field("selectStopEvent", &G_AddAudioTarget::selectStopEvent);
    t.field("audioLifeTime", &G_AddAudioTarget::audioLifeTime);
    t.op("OnTriggerPlayAudio", &G_AddAudioTarget::OnTriggerPlayAudio);
    t.op("OnTriggerStopAudio", &G_AddAudioTarget::OnTriggerStopAudio);
    t.op("TriggerPlayAudio", &G_AddAudioTarget::TriggerPlayAudio);
    t.op("TriggerStopAudio", &G_AddAudioTarget::TriggerStopAudio);
    t.op("OnTriggerEnableAudioPlayMode", &G_AddAudioTarget::OnTriggerEnableAudioPlayMode);
    t.op("OnTriggerDisableAudioPlayMode", &G_AddAudioTarget::OnTriggerDisableAudioPlayMode);
}
RIM_REGISTER(G_AddAudioCycle, rim::Component, "Quorvel.Audio.G_AddAudioCycle") {
    t.field("isEnableAudioPlayMode", &G_AddAudioCycle::isEnableAudioPlayMode);
    t.field("selectPlayEvent", &G_AddAudioCycle::selectPlayEvent);
    t.field("targetList", &G_AddAudioCycle::targetList);
    t.field("playDelayTime", &G_AddAudioCycle::playDelayTime);
    t.field("selectStopEvent", &G_AddAudioCycle::selectStopEvent);
    t.field("audioLifeTime", &G_AddAudioCycle::audioLifeTime);
    t.hidden("counter", &G_AddAudioCycle::counter);
    t.op("OnTriggerPlayAudio", &G_AddAudioCycle::OnTriggerPlayAudio);
    t.op("OnTriggerStopAudio", &G_AddAudioCycle::OnTriggerStopAudio);
    t.op("TriggerPlayAudio", &G_AddAudioCycle::TriggerPlayAudio);
    t.op("TriggerStopAudio", &G_AddAudioCycle::TriggerStopAudio);
    t.op("OnTriggerEnableAudioPlayMode", &G_AddAudioCycle::OnTriggerEnableAudioPlayMode);
    t.op("OnTriggerDisableAudioPlayMode", &G_AddAudioCycle::OnTriggerDisableAudioPlayMode);
}

// ---- G_AddAudioTarget ----

void G_AddAudioTarget::awake() {
    // Sounds start silent.
    if (rim::SceneObject* o = target.get(); o && o->activeInHierarchy()) o->setActive(false);
}

// Each event method passes its own moment, and only the selected one gets through, so a single
// setting decides which event starts the sound.
void G_AddAudioTarget::playAt(PlayEventType moment) {
    if (selectPlayEvent != moment) return;
    invoke("TriggerPlayAudio", playDelayTime);
    // Both delays count from this call. With a playDelayTime of 0.5 and an audioLifeTime of 2, the
    // sound starts at 0.5, stops at 2 and is heard for 1.5 seconds. audioLifeTime must be the
    // longer one: a stop that runs first finds the object inactive and does nothing, and the later
    // start has no stop after it.
    if (selectStopEvent == StopEventType::StopAuto) invoke("TriggerStopAudio", audioLifeTime);
}

void G_AddAudioTarget::OnTriggerStopAudio() {
    // audioLifeTime acts here as the delay between the stop trigger and the stop itself.
    if (selectStopEvent == StopEventType::StopOnTrigger) invoke("TriggerStopAudio", audioLifeTime);
}

void G_AddAudioTarget::TriggerPlayAudio() {
    if (!isEnableAudioPlayMode.Value()) return;
    // An object that is already active is left alone, so a second play does not restart a running
    // sound.
    if (rim::SceneObject* o = target.get(); o && !o->activeInHierarchy()) o->setActive(true);
}

void G_AddAudioTarget::TriggerStopAudio() {
    // If the mode was switched off in the meantime, the stop is dropped and not retried, and the
    // object stays active until another stop runs.
    if (!isEnableAudioPlayMode.Value()) return;
    if (rim::SceneObject* o = target.get(); o && o->activeInHierarchy()) o->setActive(false);
}

// ---- G_AddAudioCycle ----

void G_AddAudioCycle::awake() {
    // Empty entries are skipped, so a list with gaps can still be silenced.
    for (const auto& entry : targetList)
        if (rim::SceneObject* o = entry.get(); o && o->activeInHierarchy()) o->setActive(false);
}

void G_AddAudioCycle::onEnable() {
    if (selectStopEvent == StopEventType::StopAuto) invoke("TriggerStopAudio", audioLifeTime);
}

void G_AddAudioCycle::OnTriggerPlayAudio() {
    if (selectPlayEvent == PlayEventType::PlayOnTrigger) invoke("TriggerPlayAudio", playDelayTime);
}

void G_AddAudioCycle::OnTriggerStopAudio() {
    if (selectStopEvent == StopEventType::StopOnTrigger) invoke("TriggerStopAudio", audioLifeTime);
}

void G_AddAudioCycle::TriggerPlayAudio() {
    if (!isEnableAudioPlayMode.Value()) return;
    // The list needs an entry at counter. An empty reference there returns before the counter
    // moves, so the turn stays on that entry.
    rim::SceneObject* e = rim::at(targetList, counter).get();
    if (!e || e->activeInHierarchy()) return;
    e->setActive(true);
    // Advances only after a sound was really started. With three entries the counter runs 0, 1, 2
    // and then back to 0; it stays in range as long as the list is not shortened meanwhile.
    if (++counter == static_cast<int>(targetList.size())) counter = 0;
}

void G_AddAudioCycle::TriggerStopAudio() {
    if (!isEnableAudioPlayMode.Value()) return;
    // Goes through the whole list because several entries can be sounding at once. The counter is
    // not reset, so the next play continues the turn.
    for (const auto& entry : targetList)
        if (rim::SceneObject* o = entry.get(); o && o->activeInHierarchy()) o->setActive(false);
}

}  // namespace quorvel
