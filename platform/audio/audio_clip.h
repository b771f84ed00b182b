#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace rim {

// Decoded sound: interleaved float samples in -1..1.
class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    int frames() const {
        return static_cast<int>(samples_.size() / static_cast<size_t>(channels_));
    }
    // Seconds.
    float length() const { return static_cast<float>(frames()) / static_cast<float>(sampleRate_); }
    const std::vector<float>& samples() const { return samples_; }

    // A RIFF/WAVE file: PCM of 8, 16, 24 or 32 bits, or 32-bit float, any channel count.
    // On failure returns null and says what was wrong in `error`.
    static std::shared_ptr<AudioClip> fromWav(std::span<const uint8_t> bytes, std::string name,
                                              std::string& error);
    static std::shared_ptr<AudioClip> loadWav(const std::filesystem::path& file,
                                              std::string& error);
    // A sine tone, for placeholders and tests.
    static std::shared_ptr<AudioClip> tone(std::string name, float frequency, float seconds,
                                           int sampleRate = 44100, float amplitude = 0.5f);

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<float> samples_;
};

}  // namespace rim
