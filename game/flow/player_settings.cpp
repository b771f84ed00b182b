/*
 * Turns stored numbers into on/off switches and brings the sound output into line with them.
 * setSoundOn stores first and then calls applySound, which reads the switch back, so without a
 * store the sound stays on whatever was asked.
 */
#include "game/flow/player_settings.h"

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/prefs/prefs_store.h"
#include "platform/core/runtime.h"

namespace game {

namespace {

bool readSwitch(rim::Runtime& rt, const char* key) {
    const rim::PrefsStore* store = rt.service<rim::PrefsStore>();
    // Any number but 0 counts as on.
    return !store || store->getInt(key, 1) != 0;
}

void writeSwitch(rim::Runtime& rt, const char* key, bool on) {
    if (rim::PrefsStore* store = rt.service<rim::PrefsStore>()) store->setInt(key, on ? 1 : 0);
}

}  // namespace

bool soundOn(rim::Runtime& rt) {
    return readSwitch(rt, kSoundKey);
}

bool vibrationOn(rim::Runtime& rt) {
    return readSwitch(rt, kVibrationKey);
}

void setSoundOn(rim::Runtime& rt, bool on) {
    writeSwitch(rt, kSoundKey, on);
    applySound(rt);
}

void setVibrationOn(rim::Runtime& rt, bool on) {
    writeSwitch(rt, kVibrationKey, on);
}

void applySound(rim::Runtime& rt) {
    rim::AudioSystem* sys = rim::AudioSystem::of(rt);
    if (!sys) return;
    float master = soundOn(rt) ? 1.0f : 0.0f;
    // Nothing is re-sent when the master already matches; past this line the new master has to be
    // set before the sources send their volumes.
    if (sys->masterVolume() == master) return;
    sys->setMasterVolume(master);
    // A source's output volume includes the master; setting its own volume again
    // re-sends it.
    for (rim::AudioSource* s : rt.findObjectsOfType<rim::AudioSource>(true))
        s->setVolume(s->volume());
}

}  // namespace game
