#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace rim {

class AudioClip;
class AudioSystem;

// Plays a clip (a WAV file in content/, by path). With playOnAwake it plays from the
// start every time it is enabled, so activating a sound object sounds it; disabling stops
// it. Playback runs on unscaled time (pausing the game does not stretch sounds).
class AudioSource : public Component {
    RIM_OBJECT(AudioSource)
public:
    struct Fields;

    const std::string& clip() const { return clip_; }
    void setClip(std::string clip);
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }
    bool loop() const { return loop_; }
    void setLoop(bool on) { loop_ = on; }
    float volume() const { return volume_; }
    void setVolume(float v);
    float pitch() const { return pitch_; }
    void setPitch(float p) { pitch_ = p; }
    bool mute() const { return mute_; }
    void setMute(bool on);
    float spatialBlend() const { return spatialBlend_; }
    void setSpatialBlend(float b) { spatialBlend_ = b; }

    void play();
    void stop();
    void pause();
    void unPause();
    // An extra sound that overlaps whatever plays; stopped by stop() too.
    void playOneShot(const std::string& clip, float volumeScale = 1.0f);
    // Playing and not at the end of a clip that does not loop.
    bool isPlaying() const;
    // Seconds into the clip.
    float playbackTime() const;
    // Length of the clip in seconds (0 when it cannot be loaded).
    float clipLength() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // Bindable.
    void Play() { play(); }
    void Stop() { stop(); }
    void Pause() { pause(); }
    void UnPause() { unPause(); }
    void PlayOneShot(const std::string& clip) { playOneShot(clip); }

private:
    AudioSystem* system() const;
    double now() const;
    float outputVolume(float scale) const;
    void stopVoices();

    std::string clip_;
    bool playOnAwake_ = true;
    bool loop_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool mute_ = false;
    float spatialBlend_ = 0.0f;

    std::shared_ptr<const AudioClip> loaded_;
    uint32_t voice_ = 0;
    std::vector<uint32_t> oneShots_;
    bool playing_ = false;
    bool paused_ = false;
    double startedAt_ = 0;
    double pausedAt_ = 0;
};

// The ears of the scene (usually on the main camera); one per scene.
class AudioListener : public Component {
    RIM_OBJECT(AudioListener)
};

}  // namespace rim
