#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_output.h"

namespace rim {

class Runtime;

// The runtime's sound service: the output, the clips loaded from content/ (by path, each
// loaded once), a master volume and a global pause.
class AudioSystem {
public:
    AudioSystem(std::shared_ptr<AudioOutput> output, std::filesystem::path contentRoot);

    AudioOutput& output() { return *output_; }
    const std::filesystem::path& contentRoot() const { return root_; }

    // A clip by its content path ("sounds/hit.wav"); null (logged once) when it cannot be
    // loaded. Paths that leave the content folder are refused.
    std::shared_ptr<const AudioClip> clip(const std::string& name);
    // Makes a clip available under a name without a file (generated sounds, tests).
    void addClip(const std::string& name, std::shared_ptr<const AudioClip> clip);

    float masterVolume() const { return masterVolume_; }
    void setMasterVolume(float v);
    bool paused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }

    uint32_t newVoice() { return ++lastVoice_; }

    // The installed service, or null.
    static AudioSystem* of(const Runtime& rt);

private:
    std::shared_ptr<AudioOutput> output_;
    std::filesystem::path root_;
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clips_;
    float masterVolume_ = 1;
    bool paused_ = false;
    uint32_t lastVoice_ = 0;
};

// Installs the sound service with `output` (a recorder when null). Clips load from
// `contentRoot`, by default $RIMRUSH_CONTENT or ./content.
AudioSystem& installAudio(Runtime& rt, std::shared_ptr<AudioOutput> output = nullptr,
                          std::filesystem::path contentRoot = {});

}  // namespace rim
