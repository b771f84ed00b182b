#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_output.h"

namespace rim {

// Headless output: keeps what it was asked, in order.
class AudioRecorder : public AudioOutput {
public:
    enum class Kind { Play, Stop, Pause, Resume, Volume };
    struct Event {
        Kind kind = Kind::Play;
        uint32_t voice = 0;
        std::string clipName;
        std::string source;
        float volume = 1;
        bool loop = false;
        bool oneShot = false;
        double time = 0;
    };

    void play(const AudioPlayback& p) override;
    void stop(uint32_t voice) override;
    void setPaused(uint32_t voice, bool paused) override;
    void setVolume(uint32_t voice, float volume) override;

    const std::vector<Event>& events() const { return events_; }
    // Clip names of every play, in order.
    std::vector<std::string> played() const;
    void clear() { events_.clear(); }

private:
    std::vector<Event> events_;
};

}  // namespace rim
