/*
 * Turns WAV bytes into interleaved float samples and can also synthesise a sine tone. loadWav()
 * reads a whole file into memory and hands it to fromWav(), which first walks the chunks to find
 * the format and the data, then validates the format, and only then converts sample by sample.
 * Failures come back as a null clip with the reason in the error string.
 */
#include "platform/audio/audio_clip.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/core/math/mathf.h"

namespace rim {

namespace {

// Little-endian, built from single bytes, so neither the alignment of p nor the host's byte order
// matters. The top byte is cast first because shifting it as an int could reach the sign bit.
uint32_t u32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t u16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

constexpr uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

}  // namespace

// A rate or channel count of zero or less is replaced, so frames() and length() never divide by
// zero.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate > 0 ? sampleRate : 44100),
      channels_(channels > 0 ? channels : 1),
      samples_(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::fromWav(std::span<const uint8_t> b, std::string name,
                                              std::string& error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<AudioClip> {
        error = name + ": " + why;
        return nullptr;
    };
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
        std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return fail("not a RIFF/WAVE file");
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    size_t pos = 12;
    // Chunks may come in any order and unknown ones are skipped; decoding waits until the walk is
    // over because the data may precede its format.
    while (pos + 8 <= b.size()) {
        const uint8_t* chunk = b.data() + pos;
        size_t size = u32(chunk + 4);
        size_t body = pos + 8;
        size_t avail = b.size() - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || avail < 16) return fail("the format chunk is too short");
            format = u16(chunk + 8);
            channels = u16(chunk + 10);
            rate = u32(chunk + 12);
            bits = u16(chunk + 22);
            // The extensible form keeps the actual encoding in the first two bytes of its
            // sub-format field, 24 bytes into the chunk body, hence 32 from the chunk start.
            if (format == kExtensible && size >= 40 && avail >= 40) format = u16(chunk + 32);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = b.data() + body;
            dataSize = std::min(size, avail);  // a truncated file keeps what it has
        }
        // RIFF pads odd-sized chunks to an even length: a size of 5 advances 6 bytes. The size
        // field itself does not count the pad.
        pos = body + size + (size & 1);
        if (pos < body) break;  // overflow
    }
    // Also catches a format chunk that declares zero channels, which would otherwise divide by
    // zero in the remainder below.
    if (!channels) return fail("no format chunk");
    if (!data) return fail("no data chunk");
    if (rate == 0 || rate > 384000) return fail("unsupported sample rate " + std::to_string(rate));
    bool pcm = format == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    bool flt = format == kFloat && bits == 32;
    if (!pcm && !flt)
        return fail("unsupported encoding (format " + std::to_string(format) + ", " +
                    std::to_string(bits) + " bits); expected PCM or 32-bit float");
    size_t bytes = bits / 8;
    size_t count = dataSize / bytes;
    // Drops an incomplete last frame: 10 bytes of 16-bit stereo make 5 samples, of which 4 are
    // kept.
    count -= count % channels;
    std::vector<float> samples(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* s = data + i * bytes;
        float v = 0;
        if (flt) {
            uint32_t raw = u32(s);
            std::memcpy(&v, &raw, 4);
            if (!std::isfinite(v)) v = 0;
        } else if (bits == 8) {
            // 8-bit WAV samples are unsigned with silence at 128, so 0 becomes -1 and 255 becomes
            // about 0.992.
            v = (static_cast<int>(s[0]) - 128) / 128.0f;
        } else if (bits == 16) {
            v = static_cast<int16_t>(u16(s)) / 32768.0f;
        } else if (bits == 24) {
            // The three bytes go into the top of the word so that the shift back by 8 extends the
            // sign: FF FF FF becomes -256, then -1.
            int32_t x = (s[0] << 8) | (s[1] << 16) | (s[2] << 24);
            v = static_cast<float>(x >> 8) / 8388608.0f;
        } else {
            v = static_cast<float>(static_cast<int32_t>(u32(s))) / 2147483648.0f;
        }
        // Matters for float files, which can hold values beyond full scale; the integer formats
        // already land within the range.
        samples[i] = mathf::clamp(v, -1.0f, 1.0f);
    }
    return std::make_shared<AudioClip>(std::move(name), static_cast<int>(rate), channels,
                                       std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::loadWav(const std::filesystem::path& file,
                                              std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be opened";
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    return fromWav(bytes, file.string(), error);
}

std::shared_ptr<AudioClip> AudioClip::tone(std::string name, float frequency, float seconds,
                                           int sampleRate, float amplitude) {
    // A negative duration counts as zero and yields an empty clip; 0.5 seconds at 44100 gives
    // 22050 samples.
    size_t n = static_cast<size_t>(std::max(0.0f, seconds) * static_cast<float>(sampleRate));
    std::vector<float> samples(n);
    for (size_t i = 0; i < n; ++i)
        samples[i] = amplitude * std::sin(2.0f * mathf::kPi * frequency * static_cast<float>(i) /
                                          static_cast<float>(sampleRate));
    return std::make_shared<AudioClip>(std::move(name), sampleRate, 1, std::move(samples));
}

}  // namespace rim
