/*
 * Checks WAV decoding, source playback and the handling of absent files or an absent audio
 * service. The decoding tests build file images in memory with wav() and hand them straight to
 * AudioClip::fromWav. The playback tests mostly run in an AudioWorld, whose audio system is
 * installed with an AudioRecorder, so they can compare a source's own state with the recorded
 * events. Playback time moves on through stepSeconds, which lets a test place itself before or
 * after the end of the half-second clip.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_recorder.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/testing/test_world.h"

namespace rim {
namespace {

namespace fs = std::filesystem;

// A RIFF/WAVE image with the given format and sample bytes.
std::vector<uint8_t> wav(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits,
                         const std::vector<uint8_t>& data) {
    std::vector<uint8_t> out;
    // RIFF integers are little-endian. Shifting out the low byte first gives that order on any
    // host: 8000 (0x1F40) becomes 40 1F 00 00.
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    // Copies exactly four characters without the terminator, so t must hold at least four.
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
    };
    tag("RIFF");
    // The size field counts everything after itself: 4 bytes for "WAVE", 24 for the fmt chunk with
    // its header and 8 for the data header make 36, plus the samples.
    put32(static_cast<uint32_t>(36 + data.size()));
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(format);
    put16(channels);
    put32(rate);
    // Bytes per second, multiplied out before dividing: 8000 Hz, 2 channels and 16 bits give
    // 32000.
    put32(rate * channels * bits / 8);
    put16(static_cast<uint16_t>(channels * bits / 8));
    put16(bits);
    tag("data");
    put32(static_cast<uint32_t>(data.size()));
    for (uint8_t b : data) out.push_back(b);
    return out;
}

// Samples are scaled to the range -1 to 1. 8-bit data is unsigned around 128, so 255 gives 127/128
// and 0 gives -1. 16-bit 0x4000 is 16384/32768 = 0.5, 24-bit 0x400000 is again half of full scale,
// and float data passes through unchanged.
TEST(AudioClip, DecodesTheCommonWavEncodings) {
    struct Case {
        const char* what;
        uint16_t format, bits;
        std::vector<uint8_t> data;
        std::vector<float> samples;
    } cases[] = {
        {"8-bit", 1, 8, {128, 255, 0}, {0.0f, 127 / 128.0f, -1.0f}},
        {"16-bit", 1, 16, {0x00, 0x40, 0x00, 0x80}, {0.5f, -1.0f}},
        {"24-bit", 1, 24, {0x00, 0x00, 0x40}, {0.5f}},
        {"float", 3, 32, {0x00, 0x00, 0x80, 0x3e}, {0.25f}},
    };
    for (const Case& c : cases) {
        std::string error;
        auto clip = AudioClip::fromWav(wav(c.format, 1, 8000, c.bits, c.data), c.what, error);
        ASSERT_TRUE(clip) << c.what << ": " << error;
        // Fatal on a mismatch, because the loop below indexes both vectors with one counter.
        ASSERT_EQ(clip->samples().size(), c.samples.size()) << c.what;
        for (size_t i = 0; i < c.samples.size(); ++i)
            EXPECT_NEAR(clip->samples()[i], c.samples[i], 1e-4f) << c.what;
        EXPECT_EQ(clip->sampleRate(), 8000);
    }
}

TEST(AudioClip, LengthCountsFramesNotSamples) {
    std::string error;
    std::vector<uint8_t> data(8000 * 2 * 2);  // one second of 16-bit stereo
    auto clip = AudioClip::fromWav(wav(1, 2, 8000, 16, data), "stereo", error);
    ASSERT_TRUE(clip);
    // The 32000 bytes hold 16000 samples but 8000 frames. A length taken from samples would come
    // out as 2 seconds.
    EXPECT_EQ(clip->frames(), 8000);
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
}

TEST(AudioClip, BadFilesSayWhatIsWrong) {
    struct Case {
        std::vector<uint8_t> bytes;
        const char* message;
    } cases[] = {
        {{'n', 'o', 'p', 'e'}, "not a RIFF/WAVE file"},
        {wav(2, 1, 8000, 4, {1, 2}), "unsupported encoding (format 2, 4 bits)"},
        {wav(1, 1, 0, 16, {1, 2}), "unsupported sample rate 0"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(AudioClip::fromWav(c.bytes, "x.wav", error), nullptr);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        // Searching backwards from position 0 can match at the very start alone, so this is a
        // prefix test: the message must open with the clip's name.
        EXPECT_EQ(error.rfind("x.wav: ", 0), 0u) << error;
    }
    std::vector<uint8_t> noData = wav(1, 1, 8000, 16, {});
    // 36 bytes keep the 12-byte RIFF header and the 24-byte fmt chunk, so the format is still
    // readable and the absent data chunk is what gets reported.
    noData.resize(36);  // cut before the data chunk
    std::string error;
    EXPECT_EQ(AudioClip::fromWav(noData, "cut.wav", error), nullptr);
    EXPECT_NE(error.find("no data chunk"), std::string::npos);
}

struct AudioWorld : testing::TestWorld {
    // Must stay declared before audio: members are initialized in declaration order, and the call
    // that initializes audio passes rec.
    std::shared_ptr<AudioRecorder> rec = std::make_shared<AudioRecorder>();
    AudioSystem& audio;
    AudioWorld() : audio(installAudio(runtime(), rec, "/nonexistent")) {
        // Registers a generated half-second tone under a file name, so setClip("hit.wav") works
        // without a file on disk.
        audio.addClip("hit.wav", AudioClip::tone("hit", 440, 0.5f));
    }
    // A sound object as scenes build them: inactive, then activated to play.
    AudioSource& sound(const char* name, bool loop = false) {
        SceneObject& o = create(name);
        // Inactive before the source is added, so play-on-awake cannot fire until the clip and
        // loop flag are set.
        o.setActive(false);
        auto& s = add<AudioSource>(o);
        s.setClip("hit.wav");
        s.setLoop(loop);
        return s;
    }
};

TEST(AudioSource, PlaysOnEveryActivationAndStopsWhenDeactivated) {
    AudioWorld w;
    AudioSource& s = w.sound("sfx");
    s.sceneObject().setActive(true);
    EXPECT_TRUE(s.isPlaying());
    w.stepSeconds(0.25f);
    EXPECT_TRUE(s.isPlaying());
    w.stepSeconds(0.3f);
    EXPECT_FALSE(s.isPlaying());  // the half-second clip has ended
    s.sceneObject().setActive(false);
    s.sceneObject().setActive(true);
    EXPECT_TRUE(s.isPlaying());
    s.sceneObject().setActive(false);
    EXPECT_FALSE(s.isPlaying());
    using K = AudioRecorder::Kind;
    std::vector<K> kinds;
    for (const auto& e : w.rec->events()) kinds.push_back(e.kind);
    // The clip's natural end and the deactivation after it account for one Stop between them, not
    // two.
    EXPECT_EQ(kinds, (std::vector<K>{K::Play, K::Stop, K::Play, K::Stop}));
    EXPECT_EQ(w.rec->events()[0].source, "sfx");
}

TEST(AudioSource, LoopingVolumeMuteAndPause) {
    AudioWorld w;
    AudioSource& s = w.sound("music", true);
    s.setVolume(0.5f);
    w.audio.setMasterVolume(0.5f);
    s.sceneObject().setActive(true);
    // Source and master volume multiply: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(w.rec->events().back().volume, 0.25f);
    EXPECT_TRUE(w.rec->events().back().loop);
    // Four times the clip's length, so still playing means it has looped.
    w.stepSeconds(2);
    EXPECT_TRUE(s.isPlaying());
    s.setMute(true);
    EXPECT_FLOAT_EQ(w.rec->events().back().volume, 0.0f);
    s.pause();
    EXPECT_FALSE(s.isPlaying());
    float at = s.playbackTime();
    w.stepSeconds(1);
    EXPECT_FLOAT_EQ(s.playbackTime(), at);
    s.unPause();
    EXPECT_TRUE(s.isPlaying());
}

TEST(AudioSource, OneShotsOverlapAndStopStopsThemToo) {
    AudioWorld w;
    AudioSource& s = w.sound("sfx");
    // Keeps activation from adding a Play event that would upset the counts below.
    s.setPlayOnAwake(false);
    s.sceneObject().setActive(true);
    s.playOneShot("hit.wav", 0.5f);
    s.playOneShot("hit.wav");
    EXPECT_EQ(w.rec->played(), (std::vector<std::string>{"hit.wav", "hit.wav"}));
    EXPECT_TRUE(w.rec->events()[0].oneShot);
    s.stop();
    // stop() adds two events to the two plays. No time has been stepped, so neither shot could
    // have run out first.
    EXPECT_EQ(w.rec->events().size(), 4u);
}

TEST(AudioSource, AMissingFileIsLoggedOnceAndStaysSilent) {
    AudioWorld w;
    SceneObject& o = w.create("a");
    o.setActive(false);
    auto& a = w.add<AudioSource>(o);
    a.setClip("sounds/missing.wav");
    o.setActive(true);
    auto& b = w.make<AudioSource>("b");
    b.setClip("sounds/missing.wav");
    // b was already active when it got its clip, so it has to be played explicitly. The second
    // request for the same path must not log again.
    b.play();
    EXPECT_FALSE(a.isPlaying());
    EXPECT_EQ(w.log().count(LogLevel::Warning), 1u);
    EXPECT_TRUE(w.log().contains("missing.wav: cannot be opened"));
    EXPECT_EQ(w.rec->played().size(), 2u);  // still asked for, so traces show the intent
}

TEST(AudioSource, PathsOutsideTheContentFolderAreRefused) {
    AudioWorld w;
    auto& s = w.make<AudioSource>("s");
    s.setClip("../../etc/passwd");
    EXPECT_TRUE(w.log().contains("leaves the content folder"));
    // The refusal comes from setClip itself, without any play(), and leaves a clip length of zero.
    EXPECT_EQ(s.clipLength(), 0.0f);
}

TEST(AudioSource, LoadsWavFilesFromTheContentFolder) {
    fs::path root = fs::temp_directory_path() / "rimrush-audio-test";
    fs::create_directories(root / "sounds");
    std::vector<uint8_t> data(8000);  // half a second of 16-bit mono at 8 kHz
    auto bytes = wav(1, 1, 8000, 16, data);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before setClip reads it.
    std::ofstream(root / "sounds" / "beep.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    testing::TestWorld w;
    installAudio(w.runtime(), nullptr, root);
    auto& s = w.make<AudioSource>("s");
    s.setClip("sounds/beep.wav");
    EXPECT_FLOAT_EQ(s.clipLength(), 0.5f);
    // The check above is an EXPECT, which does not return on failure, so the folder is removed
    // either way.
    fs::remove_all(root);
}

TEST(AudioSource, WithoutTheServiceNothingHappens) {
    testing::TestWorld w;
    auto& s = w.make<AudioSource>("s");
    s.setClip("x.wav");
    s.play();
    EXPECT_FALSE(s.isPlaying());
    // Without installAudio the unresolvable clip name must not even produce a warning.
    EXPECT_TRUE(w.log().lines().empty());
}

}  // namespace
}  // namespace rim
