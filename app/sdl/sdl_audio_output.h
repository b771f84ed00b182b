#pragma once

#include <SDL.h>

#include <vector>

#include "platform/audio/audio_output.h"

namespace app {

// Mixes the playing sounds on the main thread and queues the result to SDL, keeping a
// short lead so nothing runs on SDL's audio thread but SDL itself.
class SdlAudioOutput : public rim::AudioOutput {
public:
    SdlAudioOutput();
    ~SdlAudioOutput() override;
    bool ok() const { return device_ != 0; }

    void play(const rim::AudioPlayback& playback) override;
    void stop(uint32_t voice) override;
    void setPaused(uint32_t voice, bool paused) override;
    void setVolume(uint32_t voice, float volume) override;

    // Once a frame: tops the device queue up to the lead time.
    void pump();

private:
    struct Voice {
        uint32_t id;
        std::shared_ptr<const rim::AudioClip> clip;
        double position;  // in clip frames
        double step;      // clip frames per output frame
        float volume;
        bool loop;
        bool paused;
    };
    static constexpr int kRate = 44100;
    SDL_AudioDeviceID device_ = 0;
    std::vector<Voice> voices_;
    std::vector<float> mix_;
};

}  // namespace app
