#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_output.h"

namespace app::web {

// Sounds through emscripten's OpenAL, which plays them with WebAudio: one buffer per clip,
// one source per playing voice. Browsers hold audio back until the player touches the page;
// resume() is called from those input events.
class WebAudioOutput : public rim::AudioOutput {
public:
    WebAudioOutput();
    ~WebAudioOutput() override;
    bool ok() const { return context_ != nullptr; }

    void play(const rim::AudioPlayback& playback) override;
    void stop(uint32_t voice) override;
    void setPaused(uint32_t voice, bool paused) override;
    void setVolume(uint32_t voice, float volume) override;

    // Once a frame: sources whose one-shot sound ended go back to the pool.
    void pump();
    static void resume();

private:
    unsigned bufferFor(const std::shared_ptr<const rim::AudioClip>& clip);

    void* device_ = nullptr;
    void* context_ = nullptr;
    struct Clip {
        std::shared_ptr<const rim::AudioClip> clip;  // keeps the key's address in use
        unsigned buffer;
    };
    std::unordered_map<const rim::AudioClip*, Clip> buffers_;
    std::unordered_map<uint32_t, unsigned> playing_;  // voice -> source
    std::vector<unsigned> idle_;
    std::vector<uint32_t> ended_;
};

}  // namespace app::web
