/*
 * Mixes the playing voices into stereo float samples and keeps about 100 ms of them queued in SDL.
 * play, stop and the setters only edit the voice list, and nothing is heard until pump mixes the
 * next stretch, so pump has to be called regularly. Samples are pushed to SDL's queue instead of
 * being fetched by a callback, so no audio thread reads the voice list.
 */
#include "app/sdl/sdl_audio_output.h"

#include <algorithm>

#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"

namespace app {

SdlAudioOutput::SdlAudioOutput() {
    SDL_AudioSpec want{}, have{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    // Allowing no changes makes SDL convert to the hardware's format itself, so the mixer can rely
    // on stereo floats at kRate.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        rim::Log::warning(std::string("No sound: ") + SDL_GetError());
        return;
    }
    // SDL opens devices paused, so playback has to be started.
    SDL_PauseAudioDevice(device_, 0);
    mix_.reserve(8192);
}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_) SDL_CloseAudioDevice(device_);
}

void SdlAudioOutput::play(const rim::AudioPlayback& p) {
    if (!p.clip || p.clip->frames() == 0) return;
    // Clip frames to advance per output frame. A clip recorded at half of kRate steps by 0.5 at
    // pitch 1, so each of its frames is used twice. The floor of 0.01 keeps a zero or negative
    // pitch moving forward.
    double step = static_cast<double>(p.clip->sampleRate()) / kRate * std::max(0.01f, p.pitch);
    voices_.push_back({p.voice, p.clip, 0.0, step, p.volume, p.loop, false});
}

void SdlAudioOutput::stop(uint32_t voice) {
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [&](const Voice& v) { return v.id == voice; }),
                  voices_.end());
}

void SdlAudioOutput::setPaused(uint32_t voice, bool paused) {
    for (Voice& v : voices_)
        if (v.id == voice) v.paused = paused;
}

void SdlAudioOutput::setVolume(uint32_t voice, float volume) {
    for (Voice& v : voices_)
        if (v.id == voice) v.volume = volume;
}

void SdlAudioOutput::pump() {
    if (!device_) return;
    const Uint32 lead = kRate / 10 * 2 * sizeof(float);  // 100 ms of stereo floats
    Uint32 queued = SDL_GetQueuedAudioSize(device_);
    if (queued >= lead) return;
    // Only the shortfall is mixed: with 60 ms still queued, 40 ms are added.
    size_t frames = (lead - queued) / (2 * sizeof(float));
    // Starting from silence means the queue is topped up even when no voice is playing.
    mix_.assign(frames * 2, 0.0f);
    for (Voice& v : voices_) {
        // The position stays put, so a paused voice resumes where it stopped.
        if (v.paused) continue;
        const auto& s = v.clip->samples();
        int ch = v.clip->channels();
        int total = v.clip->frames();
        for (size_t f = 0; f < frames; ++f) {
            int i = static_cast<int>(v.position);
            if (i >= total) {
                if (!v.loop) break;
                // Subtracting the length, not resetting to 0, keeps the fraction: 100.4 in a clip
                // of 100 frames continues at 0.4, without a timing jump.
                v.position -= total;
                i = static_cast<int>(v.position);
            }
            float l = s[static_cast<size_t>(i * ch)];
            // Mono clips play equally on both sides; channels beyond the second are ignored.
            float r = ch > 1 ? s[static_cast<size_t>(i * ch + 1)] : l;
            mix_[f * 2] += l * v.volume;
            mix_[f * 2 + 1] += r * v.volume;
            v.position += v.step;
        }
    }
    // Finished voices are removed after the mixing loop, because erasing inside it would
    // invalidate the iteration.
    voices_.erase(
        std::remove_if(voices_.begin(), voices_.end(),
                       [](const Voice& v) { return !v.loop && v.position >= v.clip->frames(); }),
        voices_.end());
    // Loud voices can add up beyond the valid range of -1 to 1, so the sum is clipped once, after
    // all are mixed.
    for (float& x : mix_) x = std::clamp(x, -1.0f, 1.0f);
    SDL_QueueAudio(device_, mix_.data(), static_cast<Uint32>(mix_.size() * sizeof(float)));
}

}  // namespace app
