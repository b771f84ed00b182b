/*
 * Tests recording and replay in process, from the text format up to the comparison of two traces.
 * The central check is a round trip: input injected into one runtime is recorded to a file, the
 * file is loaded into a player, and the player drives a second runtime whose input must look the
 * same frame by frame. A recorder is used in a fixed order: begin, start, then beforeStep, the
 * runtime's step and afterStep for each frame, and finish before the file is read. The remaining
 * tests cover malformed recordings, the command-line flags and where two traces are said to part.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/command_line.h"
#include "app/input_access.h"
#include "app/input_recorder.h"
#include "app/input_script.h"
#include "app/recording_format.h"
#include "app/replay_check.h"
#include "app/script_player.h"
#include "app_test_support.h"
#include "platform/core/prefs/memory_prefs_store.h"
#include "platform/core/runtime.h"
#include "platform/input/input.h"

namespace {

// The replay frame length. Waits in a recording are seconds, so one frame reads as 0.016667 and
// nine frames as 0.15.
constexpr float kFrame = 1.0f / 60.0f;

TEST(RecordingFormat, HeaderAndStoredValuesReadBackAsWritten) {
    // The last field is the fixed-step flag; false is written as step=clock.
    app::RecordingHeader h{"0.1.0+abc", 77, "level05", 270, 480, false};
    std::string line = app::formatRecordingHeader(h);
    EXPECT_EQ(line, "recording version=0.1.0+abc seed=77 scene=level05 size=270x480 step=clock");
    // Values are held as text whatever their type. The last entry puts a hash, quotes and a
    // backslash through the quoting, in the key as well as the value.
    std::vector<rim::PrefsEntry> stored = {
        {"Money", rim::PrefsType::Float, "0.1"},
        {"CurrentLevel", rim::PrefsType::Int, "-3"},
        {"name with # and \"quotes\"", rim::PrefsType::Text, "Level #4 \\ done"},
    };
    // The stored lines must come straight after the header, before the first command; the parser
    // refuses them later, as the BadRecording cases show.
    std::string text = line + "\n";
    for (const auto& e : stored) text += app::formatStoredLine(e) + "\n";
    text += "wait 0.5\nquit\n";
    std::vector<app::ScriptCommand> c = app::parseInputScript(text, "rec.txt");
    // Parsing yields plain commands; this step gathers the header and stored values from them, and
    // gives an empty optional when there is no header.
    std::optional<app::Recording> r = app::recordingOf(c, "rec.txt");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->header.version, h.version);
    EXPECT_EQ(r->header.seed, 77u);
    EXPECT_EQ(r->header.scene, "level05");
    EXPECT_EQ(r->header.width, 270);
    EXPECT_EQ(r->header.height, 480);
    EXPECT_FALSE(r->header.fixedStep);
    EXPECT_EQ(r->stored, stored);
    EXPECT_TRUE(r->trace.empty()) << "no trace beside it";

    // Restored, the store holds those values and nothing else.
    rim::MemoryPrefsStore prefs;
    // A key the recording does not have. Restoring must remove it, so three keys are left and not
    // four.
    prefs.setInt("Stale", 1);
    app::restoreStored(prefs, r->stored);
    EXPECT_EQ(prefs.keys().size(), 3u);
    EXPECT_FLOAT_EQ(prefs.getFloat("Money"), 0.1f);
    EXPECT_EQ(prefs.getInt("CurrentLevel"), -3);
    EXPECT_EQ(prefs.getString("name with # and \"quotes\""), "Level #4 \\ done");

    EXPECT_FALSE(app::recordingOf(app::parseInputScript("wait 1\n", "s.txt"), "s.txt"))
        << "a plain script is no recording";
}

// A script that must not parse, and a piece of the message it must be refused with.
struct BadRecording {
    std::string text, expected;
};

class BadRecordingLine : public testing::TestWithParam<BadRecording> {};

// FAIL is reached only if parsing succeeds. Matching a fragment of the message lets a case pin the
// line number, the wording or just the offending field.
TEST_P(BadRecordingLine, StopsWithTheLine) {
    try {
        app::parseInputScript(GetParam().text, "rec.txt");
        FAIL() << "parsed: " << GetParam().text;
    } catch (const app::ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
    }
}

const std::string kHead = "recording version=1 seed=1 scene=0 size=540x960 step=fixed\n";

INSTANTIATE_TEST_SUITE_P(
    Lines, BadRecordingLine,
    testing::Values(
        BadRecording{"wait 1\n" + kHead, "rec.txt:2: the recording line only as the first"},
        BadRecording{kHead + "wait 1\nstored int \"A\" 1\n", "rec.txt:3: stored lines only"},
        BadRecording{"recording seed=1 scene=0 size=540x960\n", "needs seed=, scene=, size="},
        BadRecording{"recording seed=x scene=0 size=1x1 step=fixed\n", "seed=x"},
        BadRecording{"recording seed=1 scene=0 size=540 step=fixed\n", "size=540"},
        BadRecording{"recording seed=1 scene=0 size=1x1 step=slow\n", "step=slow"},
        BadRecording{"recording seed=1 scene=0 size=1x1 step=fixed colour=red\n", "colour"},
        BadRecording{kHead + "stored int \"A\" 1.5\n", "rec.txt:2: expected a 32-bit integer"},
        BadRecording{kHead + "stored bool \"A\" 1\n", "rec.txt:2: expected \"stored"},
        BadRecording{kHead + "stored text \"A\" plain\n", "the text as a quoted string"},
        BadRecording{kHead + "stored float A 1\n", "the key as a quoted string"},
        BadRecording{kHead + "release 10\n", "release [X Y]"}));

// What the game's input showed in one frame.
struct Seen {
    rim::Vec2 mouse;
    // Held states alone would miss a release and new press between two samples; the down and up
    // flags also expose an event that arrives a frame early or late.
    bool held, down, up, keyA, keyADown;
    bool operator==(const Seen&) const = default;
};

// Called after the runtime's step in both loops, so the recorded and the replayed frame are
// sampled at the same point.
Seen seen(const rim::Runtime& rt) {
    const rim::Input& in = rim::Input::of(rt);
    return {in.mousePosition(),     in.getMouseButton(0),   in.getMouseButtonDown(0),
            in.getMouseButtonUp(0), in.getKey(rim::Key::A), in.getKeyDown(rim::Key::A)};
}

// Input that a frame-by-frame script cannot give: several pointer events in a frame, a
// release and a new press in one frame (the press lands a frame later), and frames
// without input in between.
void feed(rim::Runtime& rt, int frame) {
    rim::InputInjector& in = app::injectorOf(rt);
    switch (frame) {
        case 0:
            in.pointerMove({10, 10});
            in.pointerDown({10, 10});
            in.keyDown(rim::Key::A);
            break;
        // Two moves in one frame: the test expects only the last, 20.25 10.5, to reach the file.
        case 1:
            in.pointerMove({15, 10});
            in.pointerMove({20.25f, 10.5f});
            break;
        case 4:
            in.pointerUp({21, 11});
            in.pointerDown({30, 30});
            in.pointerMove({31, 30});
            break;
        // The same release and new press within one frame, this time for a key.
        case 5:
            in.keyUp(rim::Key::A);
            in.keyDown(rim::Key::A);
            break;
        // The last event. Frames 71 to 79 stay idle, and the recording must still cover them.
        case 70:
            in.pointerUp({31, 30});
            break;
        default:
            break;
    }
}

// Played back, a recording puts the same input in front of the game in every frame.
TEST(InputRecorder, ARecordingGivesTheGameTheSameInputFrameForFrame) {
    apptest::TempDir tmp;
    const std::string file = (tmp / "rec.txt").string();
    const int frames = 80;
    std::vector<Seen> original;
    {
        rim::Runtime rt;
        // Both runtimes get the same screen size, the one named in the header, so pointer
        // positions mean the same in each.
        rim::installInput(rt).setScreenSize(540, 960);
        app::InputRecorder rec(file);
        ASSERT_TRUE(rec.ok());
        rec.begin({"test", 1, "0", 540, 960, true}, nullptr);
        rec.start(rt);
        for (int f = 0; f < frames; ++f) {
            // Input is injected before the recorder's beforeStep, so it belongs to the frame about
            // to be stepped.
            feed(rt, f);
            rec.beforeStep(rt, kFrame);
            rt.step(kFrame);
            rec.afterStep(rt);
            original.push_back(seen(rt));
        }
        rec.finish();
    }
    std::string text = apptest::readFile(file);
    // The single wait of 0.016667 separates the events of frame 0 from those of frame 1.
    EXPECT_NE(text.find("press 10 10\nkey A down\nwait 0.016667\nmove 20.25 10.5\n"),
              std::string::npos)
        << text;
    // No wait stands between these lines, so all three are replayed in frame 4, in this order.
    EXPECT_NE(text.find("release 21 11\npress 30 30\nmove 31 30\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("move 15 10"), std::string::npos) << "a run of moves ends where it ends";
    // From the last event at frame 70 to frame 79 is 9 frames, and 9 / 60 is 0.15 s.
    EXPECT_NE(text.find("wait 0.15\nquit\n"), std::string::npos) << "up to the last frame, 79";

    app::ScriptPlayer player(app::loadInputScript(file));
    ASSERT_TRUE(player.recording());
    rim::Runtime rt;
    rim::installInput(rt).setScreenSize(540, 960);
    int played = 0;
    for (; played < frames + 5 && !player.quitRequested(); ++played) {
        // The player injects its commands just before the step, the place feed() had while
        // recording.
        player.beforeFrame(rt, kFrame);
        rt.step(kFrame);
        ASSERT_EQ(seen(rt), original[static_cast<size_t>(played)]) << "frame " << played;
    }
    EXPECT_EQ(played, frames) << "the replay quits after the recording's last frame";
    EXPECT_TRUE(player.finished());
}

// A session that stepped by the clock says so, and its input lands on the frames nearest
// to when it came.
TEST(InputRecorder, AClockSteppedSessionSaysSoAndLandsOnTheNearestFrames) {
    apptest::TempDir tmp;
    const std::string file = (tmp / "rec.txt").string();
    {
        rim::Runtime rt;
        rim::installInput(rt).setScreenSize(540, 960);
        app::InputRecorder rec(file);
        rec.begin({"test", 1, "0", 540, 960, false}, nullptr);
        rec.start(rt);
        // Slow frames of 1/30 s: the key goes down at 0.1 s, up at 0.2 s.
        for (int f = 0; f < 8; ++f) {
            // Three steps of 1/30 s have passed by now, which makes 0.1 s; at f == 6 it is 0.2 s.
            if (f == 3) app::injectorOf(rt).keyDown(rim::Key::A);
            if (f == 6) app::injectorOf(rt).keyUp(rim::Key::A);
            rec.beforeStep(rt, 1.0f / 30.0f);
            rt.step(1.0f / 30.0f);
            rec.afterStep(rt);
        }
        rec.finish();
    }
    std::string text = apptest::readFile(file);
    // rfind with position 0 matches only at the start of the text, so the header must be the very
    // first line.
    EXPECT_EQ(text.rfind("recording version=test seed=1 scene=0 size=540x960 step=clock\n", 0), 0u)
        << text;
    EXPECT_NE(text.find("without --fixed-step"), std::string::npos) << text;

    app::ScriptPlayer player(app::loadInputScript(file));
    rim::Runtime rt;
    rim::installInput(rt).setScreenSize(540, 960);
    std::vector<int> down;
    // The session lasts 8/30 s, or 16 frames at 60 a second, so 30 frames are enough to reach its
    // end.
    for (int f = 0; f < 30 && !player.quitRequested(); ++f) {
        player.beforeFrame(rt, kFrame);
        rt.step(kFrame);
        if (rim::Input::of(rt).getKey(rim::Key::A)) down.push_back(f);
    }
    // 0.1 s is frame 6 at 60 a second, 0.2 s frame 12.
    ASSERT_FALSE(down.empty());
    EXPECT_EQ(down.front(), 6);
    // The release lands on frame 12, which makes 11 the last frame with the key held.
    EXPECT_EQ(down.back(), 11);
}

// Runs the real parser on a made-up argv and returns its result, with the exit code in `code`.
// argv points into the strings of args, so args must not change once the loop has run. Standard
// error is captured and dropped to keep expected complaints out of the test output.
std::optional<app::CommandLine> parse(std::vector<std::string> args, int& code) {
    args.insert(args.begin(), "rimrush");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    testing::internal::CaptureStderr();
    auto cl = app::parseCommandLine(static_cast<int>(argv.size()), argv.data(), code);
    testing::internal::GetCapturedStderr();
    return cl;
}

TEST(RecordFlags, RecordingStepsFixedUnlessToldAndReplayTakesAFile) {
    apptest::TempDir tmp;
    std::string rec = (tmp / "rec.txt").string();
    int code = -1;
    auto fixed = parse({"play", "--record", rec}, code);
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->play.record, rec);
    EXPECT_TRUE(fixed->play.fixedStep) << "--fixed-step is the default while recording";
    auto clock = parse({"play", "--record", rec, "--no-fixed-step"}, code);
    ASSERT_TRUE(clock);
    EXPECT_FALSE(clock->play.fixedStep);

    // Each is refused with exit code 2: --no-fixed-step without a recording, both step flags at
    // once, a recording in a folder that does not exist, and a replay of a missing file.
    for (std::vector<std::string> bad : {
             std::vector<std::string>{"play", "--no-fixed-step"},
             {"play", "--record", rec, "--no-fixed-step", "--fixed-step"},
             {"play", "--record", (tmp / "no/such/folder/rec.txt").string()},
             {"replay", (tmp / "missing.txt").string()},
         }) {
        EXPECT_FALSE(parse(bad, code)) << bad.back();
        EXPECT_EQ(code, 2);
    }

    // The file now exists but has no header. Parsing the command line accepts it all the same and
    // turns replay into the play command with a script; the refusal comes when the program runs.
    apptest::writeFile(rec, "wait 1\n");
    auto replay = parse({"replay", rec}, code);
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->command, app::Command::Play);
    EXPECT_EQ(replay->play.script, rec);
    EXPECT_TRUE(replay->play.replay);
    // A plain script is refused before a window opens.
    apptest::Result r = apptest::run(apptest::rimrush("replay " + apptest::quoted(rec)), tmp);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("is no recording"), std::string::npos) << r.err;
}

void writeTrace(const std::filesystem::path& p, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    apptest::writeFile(p, text);
}

TEST(ReplayCheck, NamesTheFirstLineAndFrameWhereTracesPart) {
    apptest::TempDir tmp;
    // The reference trace that the others are compared with: three events, at frames 1, 9 and 20.
    writeTrace(tmp / "a",
               {R"({"frame":1,"time":0.016,"event":"scene_load","index":0})",
                R"({"frame":9,"time":0.15,"event":"prefs_set","key":"Money","value":"5"})",
                R"({"frame":20,"time":0.33,"event":"log","text":"x","wall_ms":12})"});
    // Same events; only a wall-clock field differs.
    writeTrace(tmp / "same",
               {R"({"frame":1,"time":0.016,"event":"scene_load","index":0})",
                R"({"frame":9,"time":0.15,"event":"prefs_set","key":"Money","value":"5"})",
                R"({"frame":20,"time":0.33,"event":"log","text":"x","wall_ms":99})"});
    writeTrace(tmp / "value",
               {R"({"frame":1,"time":0.016,"event":"scene_load","index":0})",
                R"({"frame":9,"time":0.15,"event":"prefs_set","key":"Money","value":"6"})"});
    // The same events in the same order, but the second and third come three frames later.
    writeTrace(tmp / "late",
               {R"({"frame":1,"time":0.016,"event":"scene_load","index":0})",
                R"({"frame":12,"time":0.2,"event":"prefs_set","key":"Money","value":"5"})",
                R"({"frame":23,"time":0.38,"event":"log","text":"x"})"});
    writeTrace(tmp / "short", {R"({"frame":1,"time":0.016,"event":"scene_load","index":0})"});

    // Trace "a" is always passed first, as the recorded side. With timed left true, frames and
    // times must agree as well as events.
    auto cmp = [&](const char* b, bool timed = true) {
        return app::compareTraces((tmp / "a").string(), (tmp / b).string(), timed);
    };
    app::TraceParting same = cmp("same");
    EXPECT_FALSE(same.parted);
    EXPECT_EQ(same.lines, 3u);
    struct Case {
        const char* file;
        size_t line;
        int64_t frame;
    };
    // Lines count from 1, and the frame comes from the recorded trace: "late" has frame 12 on its
    // second line and "short" has no second line, yet both must report 9.
    for (Case c : {Case{"value", 2, 9}, Case{"late", 2, 9}, Case{"short", 2, 9}}) {
        app::TraceParting p = cmp(c.file);
        EXPECT_TRUE(p.parted) << c.file;
        EXPECT_EQ(p.line, c.line) << c.file;
        EXPECT_EQ(p.frame, c.frame) << c.file;
    }
    // The shorter trace has nothing at the parting line, so there is no replayed text to show.
    EXPECT_TRUE(cmp("short").replayed.empty());
    // A recording that stepped by the clock compares events and their order, not frames.
    EXPECT_FALSE(cmp("late", false).parted);
    // Leaving out the timing does not loosen the comparison of values: 6 against 5 still parts.
    EXPECT_TRUE(cmp("value", false).parted);
    // A trace file that does not exist is reported through the error text.
    EXPECT_FALSE(
        app::compareTraces((tmp / "a").string(), (tmp / "none").string(), true).error.empty());
}

}  // namespace
