/*
 * Drives one main voice and a set of overlapping one-shots on the audio system's output. The
 * output is only told to start, stop, pause or change volume; the position and the end of a clip
 * are worked out here from the unscaled clock, the start time, the pitch and the clip length. A
 * voice id of 0 means that no main voice has been started. Without an installed audio system,
 * nothing is played.
 */
#include "platform/audio/audio_source.h"

#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"

namespace rim {

// Nested in AudioSource so that it may name the private members being registered.
struct AudioSource::Fields {
    static void describe(TypeBuilder<AudioSource>& t) {
        t.field("clip", &AudioSource::clip_);
        t.field("playOnAwake", &AudioSource::playOnAwake_);
        t.field("loop", &AudioSource::loop_);
        t.field("volume", &AudioSource::volume_);
        t.field("pitch", &AudioSource::pitch_);
        t.field("mute", &AudioSource::mute_);
        t.field("spatialBlend", &AudioSource::spatialBlend_);
        t.op("Play", &AudioSource::Play);
        t.op("Stop", &AudioSource::Stop);
        t.op("Pause", &AudioSource::Pause);
        t.op("UnPause", &AudioSource::UnPause);
        t.op("PlayOneShot", &AudioSource::PlayOneShot);
    }
};

RIM_REGISTER(AudioSource, Component, "AudioSource") {
    AudioSource::Fields::describe(t);
}
RIM_REGISTER(AudioListener, Component, "AudioListener") {}

AudioSystem* AudioSource::system() const {
    return AudioSystem::of(runtime());
}

double AudioSource::now() const {
    return Component::time().unscaledTimeAsDouble();
}

// A volume of 0.5 with scale 0.8 and master 0.5 gives 0.2. The clamp is repeated here because the
// registered field refers to volume_ directly, not through setVolume().
float AudioSource::outputVolume(float scale) const {
    AudioSystem* sys = system();
    float master = sys ? sys->masterVolume() : 1.0f;
    return mute_ ? 0.0f : mathf::clamp01(volume_) * scale * master;
}

// Looked up early so that clipLength() can answer before the first play.
void AudioSource::awake() {
    if (AudioSystem* sys = system()) loaded_ = sys->clip(clip_);
}

void AudioSource::setClip(std::string clip) {
    clip_ = std::move(clip);
    AudioSystem* sys = system();
    loaded_ = sys ? sys->clip(clip_) : nullptr;
}

// Only the main voice is updated; one-shots keep the volume they started with.
void AudioSource::setVolume(float v) {
    volume_ = mathf::clamp01(v);
    if (AudioSystem* sys = system(); sys && voice_)
        sys->output().setVolume(voice_, outputVolume(1));
}

void AudioSource::setMute(bool on) {
    mute_ = on;
    if (AudioSystem* sys = system(); sys && voice_)
        sys->output().setVolume(voice_, outputVolume(1));
}

// Leaves playing_ and paused_ alone: play() and stop() set them afterwards.
void AudioSource::stopVoices() {
    AudioSystem* sys = system();
    if (sys && voice_) sys->output().stop(voice_);
    if (sys)
        for (uint32_t v : oneShots_) sys->output().stop(v);
    voice_ = 0;
    oneShots_.clear();
}

void AudioSource::play() {
    AudioSystem* sys = system();
    if (!sys || clip_.empty()) return;
    // A restart replaces the main voice and cuts this source's one-shots too. The early return
    // above comes first, so an empty clip name interrupts nothing.
    stopVoices();
    loaded_ = sys->clip(clip_);
    AudioPlayback p;
    p.voice = voice_ = sys->newVoice();
    // May be null when loading failed; the request is still sent with the clip's name, but
    // isPlaying() then stays false.
    p.clip = loaded_;
    p.clipName = clip_;
    p.source = sceneObject().name();
    p.volume = outputVolume(1);
    p.pitch = pitch_;
    p.loop = loop_;
    p.spatialBlend = spatialBlend_;
    p.position = transform().position();
    p.time = now();
    sys->output().play(p);
    playing_ = true;
    paused_ = false;
    startedAt_ = now();
}

void AudioSource::playOneShot(const std::string& clip, float volumeScale) {
    AudioSystem* sys = system();
    if (!sys || clip.empty()) return;
    AudioPlayback p;
    p.voice = sys->newVoice();
    p.clip = sys->clip(clip);
    p.clipName = clip;
    p.source = sceneObject().name();
    p.volume = outputVolume(volumeScale);
    p.pitch = pitch_;
    p.oneShot = true;
    p.spatialBlend = spatialBlend_;
    p.position = transform().position();
    p.time = now();
    sys->output().play(p);
    // The list is in starting order, so the front entry is the oldest id and at most 16 are kept.
    if (oneShots_.size() >= 16) oneShots_.erase(oneShots_.begin());  // long finished by now
    oneShots_.push_back(p.voice);
}

void AudioSource::stop() {
    stopVoices();
    playing_ = false;
    paused_ = false;
}

void AudioSource::pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    pausedAt_ = now();
    if (AudioSystem* sys = system(); sys && voice_) sys->output().setPaused(voice_, true);
}

void AudioSource::unPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    // Moves the start forward by the length of the pause: started at 10, paused at 12 and resumed
    // at 15 gives 13, so playback continues at 2 seconds.
    startedAt_ += now() - pausedAt_;
    if (AudioSystem* sys = system(); sys && voice_) sys->output().setPaused(voice_, false);
}

float AudioSource::clipLength() const {
    return loaded_ ? loaded_->length() : 0.0f;
}

float AudioSource::playbackTime() const {
    if (!playing_) return 0.0f;
    double end = paused_ ? pausedAt_ : now();
    float t = static_cast<float>(end - startedAt_) * pitch_;
    float len = clipLength();
    if (len <= 0.0f) return 0.0f;
    // With 4.5 seconds elapsed on a 2-second clip, a loop reports 0.5 and a single play reports 2.
    return loop_ ? std::fmod(t, len) : std::min(t, len);
}

// Nothing clears playing_ when a clip runs out, so the natural end is found by comparing elapsed
// time with the length.
bool AudioSource::isPlaying() const {
    if (!playing_ || paused_ || !loaded_) return false;
    if (loop_) return true;
    return static_cast<float>(now() - startedAt_) * pitch_ < clipLength();
}

void AudioSource::onEnable() {
    if (playOnAwake_) play();
}

void AudioSource::onDisable() {
    stop();
}

}  // namespace rim
