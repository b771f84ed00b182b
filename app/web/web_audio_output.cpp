/*
 * Plays clips through OpenAL sources, found again by the voice number given to play(). That call
 * takes a source from the idle pool or makes one, attaches the clip's cached buffer and records it
 * under its voice. stop() returns the source to the pool, and pump() does so for sounds that ran
 * out, so without regular pumping finished voices keep counting towards kMaxSources. Without a
 * context play() does nothing, so the voice map stays empty and the other calls find nothing to
 * act on.
 */
#include "app/web/web_audio_output.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdint>

#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"

namespace app::web {

namespace {
constexpr size_t kMaxSources = 32;  // more voices than this are dropped, oldest kept
}

WebAudioOutput::WebAudioOutput() {
    ALCdevice* dev = alcOpenDevice(nullptr);
    ALCcontext* ctx = dev ? alcCreateContext(dev, nullptr) : nullptr;
    if (!ctx) {
        rim::Log::warning("No sound: the browser has no WebAudio");
        // The device is closed here because the destructor returns early when context_ is null.
        if (dev) alcCloseDevice(dev);
        return;
    }
    alcMakeContextCurrent(ctx);
    device_ = dev;
    context_ = ctx;
}

WebAudioOutput::~WebAudioOutput() {
    if (!context_) return;
    // Sources are deleted before buffers, since OpenAL refuses to delete a buffer that is still
    // attached to a source. Both steps need the context to be current, so it is released after
    // them.
    for (auto& [voice, src] : playing_) idle_.push_back(src);
    for (unsigned src : idle_) alDeleteSources(1, &src);
    for (auto& [key, c] : buffers_) alDeleteBuffers(1, &c.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(static_cast<ALCdevice*>(device_));
}

void WebAudioOutput::resume() {
    // clang-format off
    EM_ASM({
        if (typeof AL !== 'undefined' && AL.currentCtx && AL.currentCtx.audioCtx.state !== 'running')
            AL.currentCtx.audioCtx.resume();
    });
    // clang-format on
}

// A clip is converted on its first play only; its buffer then stays until the destructor.
unsigned WebAudioOutput::bufferFor(const std::shared_ptr<const rim::AudioClip>& clip) {
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end()) return it->second.buffer;
    // 16-bit samples: every OpenAL has them, float ones are an extension.
    const auto& s = clip->samples();
    std::vector<int16_t> pcm(s.size());
    // Clamping comes first so that loud samples cannot overflow 16 bits: 1.5 becomes 32767, and
    // 0.5 becomes 16383.
    for (size_t i = 0; i < s.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::clamp(s[i], -1.0f, 1.0f) * 32767.0f);
    ALuint buf = 0;
    alGenBuffers(1, &buf);
    alBufferData(buf, clip->channels() > 1 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), clip->sampleRate());
    buffers_.emplace(clip.get(), Clip{clip, buf});
    return buf;
}

void WebAudioOutput::play(const rim::AudioPlayback& p) {
    // Clips with more than two channels are turned away because bufferFor() only has mono and
    // stereo formats.
    if (!context_ || !p.clip || p.clip->frames() == 0 || p.clip->channels() > 2) return;
    ALuint src = 0;
    if (!idle_.empty()) {
        src = idle_.back();
        idle_.pop_back();
    } else if (playing_.size() < kMaxSources) {
        alGenSources(1, &src);
    } else {
        return;
    }
    alSourcei(src, AL_BUFFER, static_cast<ALint>(bufferFor(p.clip)));
    alSourcef(src, AL_GAIN, std::max(0.0f, p.volume));
    // OpenAL rejects a pitch of zero or less, so a pitch of 0 plays at 0.01.
    alSourcef(src, AL_PITCH, std::max(0.01f, p.pitch));
    alSourcei(src, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(src);
    playing_[p.voice] = src;
}

void WebAudioOutput::stop(uint32_t voice) {
    auto it = playing_.find(voice);
    if (it == playing_.end()) return;
    alSourceStop(it->second);
    // OpenAL allows a source's buffer to be changed only when it is not playing or paused, so this
    // follows the stop.
    alSourcei(it->second, AL_BUFFER, 0);
    idle_.push_back(it->second);
    playing_.erase(it);
}

void WebAudioOutput::setPaused(uint32_t voice, bool paused) {
    auto it = playing_.find(voice);
    if (it == playing_.end()) return;
    if (paused)
        alSourcePause(it->second);
    else
        alSourcePlay(it->second);
}

void WebAudioOutput::setVolume(uint32_t voice, float volume) {
    auto it = playing_.find(voice);
    if (it != playing_.end()) alSourcef(it->second, AL_GAIN, std::max(0.0f, volume));
}

void WebAudioOutput::pump() {
    if (!context_) return;
    ended_.clear();
    for (auto& [voice, src] : playing_) {
        ALint state = 0;
        alGetSourcei(src, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED) ended_.push_back(voice);
    }
    // Stopping waits until the loop above is done, because stop() erases from playing_ and would
    // invalidate its iterator. Paused sources report AL_PAUSED and so keep their voices.
    for (uint32_t v : ended_) stop(v);
}

}  // namespace app::web
