/*
 * Stands in for a real sound output by appending one event per request to a list.
 */
#include "platform/audio/audio_recorder.h"

namespace rim {

void AudioRecorder::play(const AudioPlayback& p) {
    // Filled by position, so the values must follow the order of Event's fields. Pitch, blend and
    // position are not recorded.
    events_.push_back(
        {Kind::Play, p.voice, p.clipName, p.source, p.volume, p.loop, p.oneShot, p.time});
}

void AudioRecorder::stop(uint32_t voice) {
    // Only kind and voice are set; the time stays 0.
    Event e;
    e.kind = Kind::Stop;
    e.voice = voice;
    events_.push_back(e);
}

void AudioRecorder::setPaused(uint32_t voice, bool paused) {
    Event e;
    e.kind = paused ? Kind::Pause : Kind::Resume;
    e.voice = voice;
    events_.push_back(e);
}

void AudioRecorder::setVolume(uint32_t voice, float volume) {
    Event e;
    e.kind = Kind::Volume;
    e.voice = voice;
    e.volume = volume;
    events_.push_back(e);
}

// One-shots and repeated clips are included.
std::vector<std::string> AudioRecorder::played() const {
    std::vector<std::string> out;
    for (const Event& e : events_)
        if (e.kind == Kind::Play) out.push_back(e.clipName);
    return out;
}

}  // namespace rim
