#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/math.h"

namespace rim {

class AudioClip;

// One sound started on the output.
struct AudioPlayback {
    uint32_t voice = 0;
    std::shared_ptr<const AudioClip> clip;  // null when the clip could not be loaded
    std::string clipName;
    std::string source;  // the scene object playing it
    float volume = 1;    // already including mute and the master volume
    float pitch = 1;
    bool loop = false;
    bool oneShot = false;
    float spatialBlend = 0;
    Vec3 position;
    double time = 0;  // unscaled seconds since the runtime started
};

// Where sounds go: the app's SDL mixer, or AudioRecorder when headless.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void play(const AudioPlayback& playback) = 0;
    virtual void stop(uint32_t voice) = 0;
    virtual void setPaused(uint32_t voice, bool paused) = 0;
    virtual void setVolume(uint32_t voice, float volume) = 0;
};

}  // namespace rim
