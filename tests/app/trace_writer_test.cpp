/*
 * Checks that a TraceWriter placed in front of the game's services records each call without
 * swallowing it. The main test installs recorders as the real services, attaches the trace, makes
 * calls at known frames and then compares both sides: what the recorders received and what the
 * file holds. Calls made after detach must be missing from the file.
 */
#include "app/trace_writer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app_test_support.h"
#include "platform/audio/audio_recorder.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/prefs/memory_prefs_store.h"
#include "platform/services/analytics_recorder.h"
#include "platform/services/haptics_recorder.h"
#include "platform/testing/test_world.h"

namespace {

std::vector<nlohmann::json> readTrace(const std::filesystem::path& p) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(apptest::readFile(p));
    std::string line;
    while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Copies the matching lines in their written order, which the checks by index rely on. A line
// without an event makes at() throw and fails the test.
std::vector<nlohmann::json> ofEvent(const std::vector<nlohmann::json>& lines,
                                    const std::string& e) {
    std::vector<nlohmann::json> out;
    for (const auto& l : lines)
        if (l.at("event") == e) out.push_back(l);
    return out;
}

// The trace sits between the game and the real services: each call is written with its
// frame and game time, and still reaches the service underneath.
TEST(TraceWriter, WrapsEveryServiceAndStampsFrameAndTime) {
    apptest::TempDir tmp;
    rim::testing::TestWorld w;
    rim::Runtime& rt = w.runtime();
    // The recorders have to be in place before the trace is attached, because it wraps the
    // services it finds then.
    auto prefs = std::make_shared<rim::MemoryPrefsStore>();
    rt.services().set<rim::PrefsStore>(prefs);
    auto sound = std::make_shared<rim::AudioRecorder>();
    rim::installAudio(rt, sound, tmp.path());
    auto haptics = std::make_shared<rim::HapticsRecorder>();
    rim::installHaptics(rt, haptics);
    auto analytics = std::make_shared<rim::AnalyticsRecorder>();
    rim::installAnalytics(rt, analytics);
    // Set to something other than full volume before attaching, so that a sound service starting
    // from its defaults would be noticed.
    rim::AudioSystem::of(rt)->setMasterVolume(0.5f);

    auto trace = std::make_shared<app::TraceWriter>((tmp / "trace.jsonl").string());
    ASSERT_TRUE(trace->ok());
    rt.addModule(trace);
    trace->attach(rt);
    // The sound service put in front keeps what the old one was set to.
    EXPECT_FLOAT_EQ(rim::AudioSystem::of(rt)->masterVolume(), 0.5f);

    // Moves the clock to frame 3, so the calls below must be stamped 3 and 3 / 60 = 0.05 seconds.
    // A stamp of 0 could also come from a clock that is never read.
    w.step(3);
    auto& speaker = w.add<rim::AudioSource>(w.create("Speaker"));
    speaker.setClip("sounds/horn.wav");
    speaker.play();
    // Looked up again through the runtime, as game code would do. Calling the analytics pointer
    // directly would go past the trace.
    rt.services().get<rim::Analytics>()->levelStarted("7");
    rim::Haptics::of(rt).play(rim::HapticPattern::HeavyImpact);
    // These go straight to the store that was installed and still have to appear in the trace,
    // unlike calls on the other recorders.
    prefs->setInt("Coins", 5);
    prefs->deleteKey("Coins");
    prefs->deleteAll();
    rim::Log::info("hello trace");
    w.step(2);
    rt.services().get<rim::Analytics>()->levelFinished(true, 12, "7");
    // Ends the recording while the runtime lives on. The log line and the write to "Late" after it
    // are there to prove that nothing more is written.
    trace->detach();
    rim::Log::info("after the run");
    prefs->setInt("Late", 1);

    // Underneath, every service still got its call.
    ASSERT_EQ(sound->played(), std::vector<std::string>{"sounds/horn.wav"});
    EXPECT_EQ(analytics->events().size(), 2u);
    EXPECT_EQ(haptics->count(rim::HapticPattern::HeavyImpact), 1u);

    std::vector<nlohmann::json> lines = readTrace(tmp / "trace.jsonl");
    for (const auto& l : lines) {
        EXPECT_TRUE(l.contains("frame") && l.contains("time")) << l.dump();
    }
    auto audio = ofEvent(lines, "audio");
    ASSERT_EQ(audio.size(), 1u);
    EXPECT_EQ(audio[0]["clip"], "sounds/horn.wav");
    EXPECT_EQ(audio[0]["source"], "Speaker");
    EXPECT_EQ(audio[0]["frame"], 3);
    EXPECT_NEAR(audio[0]["time"].get<double>(), 3.0 / 60.0, 1e-6);

    auto events = ofEvent(lines, "analytics");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "level_started");
    EXPECT_EQ(events[0]["level"], "7");
    EXPECT_EQ(events[1]["name"], "level_finished");
    EXPECT_EQ(events[1]["success"], true);
    EXPECT_EQ(events[1]["score"], 12);
    // Three steps before the first calls and two after them make frame 5.
    EXPECT_EQ(events[1]["frame"], 5);

    auto haptic = ofEvent(lines, "haptic");
    ASSERT_EQ(haptic.size(), 1u);
    EXPECT_EQ(haptic[0]["preset"], rim::hapticPatternName(rim::HapticPattern::HeavyImpact));

    auto set = ofEvent(lines, "prefs_set");
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set[0]["key"], "Coins");
    EXPECT_EQ(set[0]["type"], "int");
    // The value is written as text, with its type in a field of its own.
    EXPECT_EQ(set[0]["value"], "5");
    auto deleted = ofEvent(lines, "prefs_delete");
    // Deleting one key and deleting everything share an event. The first names its key, the second
    // carries "all" in its place.
    ASSERT_EQ(deleted.size(), 2u);
    EXPECT_EQ(deleted[0]["key"], "Coins");
    EXPECT_EQ(deleted[1]["all"], true);

    bool hello = false;
    // Other messages may be logged during the run, so the test looks for its own among them and
    // does not count lines.
    for (const auto& l : ofEvent(lines, "log")) {
        hello = hello || l["text"] == "hello trace";
        EXPECT_NE(l["text"], "after the run");
    }
    EXPECT_TRUE(hello);
    // Most events have no key, and value() then gives the empty default where indexing a const
    // object would not be allowed.
    for (const auto& l : lines) EXPECT_NE(l.value("key", ""), "Late");
}

TEST(TraceWriter, AFileThatCannotBeWrittenIsReported) {
    // The constructor must not throw on a path it cannot open; the caller learns of it by asking
    // ok() before attaching.
    app::TraceWriter trace("/no/such/folder/trace.jsonl");
    EXPECT_FALSE(trace.ok());
}

}  // namespace
