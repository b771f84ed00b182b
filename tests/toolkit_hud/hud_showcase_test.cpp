// The HUD showcase (content/scenes/hud_showcase.json) played the way `rimrush run` plays
// it: the program's engine setup with its preferences file, the trace, and the script
// player tapping the buttons by name; in process, where the widgets can be read, and as the
// built program. Two runs share one data folder, so the sound switch ("AudioMode") is seen
// to come back as it was left.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/engine_setup.h"
#include "app/input_access.h"
#include "app/input_script.h"
#include "app/script_player.h"
#include "app/start_scene.h"
#include "app/trace_writer.h"
#include "platform/core/engine.h"
#include "platform/core/gui.h"
#include "platform/core/prefs/sqlite_prefs_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/app/app_test_support.h"

namespace {

namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60.0f;

// One run of the program on the showcase, driven by script lines.
class ShowcaseRun {
public:
    ShowcaseRun(const fs::path& data, const fs::path& tracePath)
        : trace_(std::make_shared<app::TraceWriter>(tracePath.string())), tracePath_(tracePath) {
        app::EngineConfig cfg;
        cfg.dataDir = data;
        installed_ = app::installEngine(rt_, cfg);
        rt_.addModule(trace_);
        trace_->attach(rt_);
        app::injectorOf(rt_).setScreenSize(540, 960);
        rim::Gui::setScreenSize(rt_, {540, 960});
        app::StartScene start = app::resolveStartScene("hud_showcase");
        EXPECT_EQ(start.error, 0);
        app::beginAt(rt_, start, kFrame);
    }
    ~ShowcaseRun() { trace_->detach(); }

    bool installed() const { return installed_; }

    // Plays the script lines to their end.
    void play(const std::string& lines) {
        app::ScriptPlayer script(app::parseInputScript(lines, "hud_showcase script"));
        for (int frame = 0; !script.finished() && frame < 60 * 120; ++frame) {
            script.beforeFrame(rt_, kFrame);
            rt_.step(kFrame);
        }
        EXPECT_TRUE(script.finished());
    }

    std::string text(std::string_view object) const {
        rim::SceneObject* o = rt_.find(object);
        auto* t = o ? o->getComponent<rim::Text>() : nullptr;
        return t ? t->text() : "<no text " + std::string(object) + ">";
    }
    bool shown(std::string_view object) const { return rt_.find(object) != nullptr; }
    std::string sprite(std::string_view object) const {
        rim::SceneObject* o = rt_.find(object);
        auto* image = o ? o->getComponent<rim::Image>() : nullptr;
        return image ? image->sprite() : "";
    }
    bool interactable(std::string_view object) const {
        rim::SceneObject* o = rt_.find(object);
        auto* b = o ? o->getComponent<rim::Button>() : nullptr;
        return b && b->interactable();
    }

    // Trace lines of one kind written since the last call (or since the start).
    std::vector<nlohmann::json> newLines(const std::string& event) {
        std::vector<nlohmann::json> out;
        std::ifstream in(tracePath_);
        std::string line;
        size_t n = 0;
        while (std::getline(in, line)) {
            if (n++ < read_) continue;
            nlohmann::json j = nlohmann::json::parse(line);
            if (j["event"] == event) out.push_back(j);
            if (j["event"] == "log" && j["level"] != "info") problems.push_back(line);
        }
        read_ = n;
        return out;
    }
    std::vector<std::string> newSounds() {
        std::vector<std::string> clips;
        for (const auto& l : newLines("audio")) clips.push_back(l["clip"]);
        return clips;
    }

    std::vector<std::string> problems;  // warning and error lines of the trace

private:
    rim::Runtime rt_;
    std::shared_ptr<app::TraceWriter> trace_;
    fs::path tracePath_;
    bool installed_ = false;
    size_t read_ = 0;
};

const std::string kBeep = "hud_showcase/sounds/beep.wav";
const std::string kChime = "hud_showcase/sounds/chime.wav";
const std::string kNoteC = "hud_showcase/sounds/note_c.wav";
const std::string kNoteE = "hud_showcase/sounds/note_e.wav";
const std::string kNoteG = "hud_showcase/sounds/note_g.wav";
using Clips = std::vector<std::string>;

std::vector<std::string> haptics(ShowcaseRun& run) {
    std::vector<std::string> out;
    for (const auto& l : run.newLines("haptic")) out.push_back(l["preset"]);
    return out;
}

TEST(HudShowcase, TapsThroughTheScriptPlayerAndRemembersTheSoundSwitch) {
    apptest::TempDir tmp;
    {
        ShowcaseRun run(tmp.path() / "data", tmp.path() / "trace1.jsonl");
        ASSERT_TRUE(run.installed());
        run.play("wait 0.5\n");
        EXPECT_EQ(run.text("Score text"), "Score: 0 ");
        EXPECT_EQ(run.text("Speed text"), "Speed: 0 km/h");
        EXPECT_EQ(run.sprite("Sound switch"), "hud_showcase/icons/sound_off");
        EXPECT_FALSE(run.interactable("Bonus button"));
        std::vector<nlohmann::json> stored = run.newLines("prefs_set");
        ASSERT_EQ(stored.size(), 1u) << "a fresh install stores the switch as off";
        EXPECT_EQ(stored[0]["key"], "AudioMode");
        EXPECT_EQ(stored[0]["value"], "0");

        // Sound is off on a fresh install: the beep stays silent.
        run.play("tap Beep button\nwait 0.5\n");
        EXPECT_EQ(run.newSounds(), Clips{});

        // Switched on, the beep sounds and the notes go round.
        run.play("tap Sound switch\nwait 0.3\n");
        EXPECT_EQ(run.sprite("Sound switch"), "hud_showcase/icons/sound_on");
        run.play(
            "tap Beep button\nwait 0.5\n"
            "tap Notes button\nwait 0.3\ntap Notes button\nwait 0.3\n"
            "tap Notes button\nwait 0.3\ntap Notes button\nwait 0.3\n");
        EXPECT_EQ(run.newSounds(), (Clips{kBeep, kNoteC, kNoteE, kNoteG, kNoteC}));

        // The score counts up; the bonus stays shut until 50.
        run.play("tap Score button\nwait 0.7\ntap Bonus button\nwait 0.3\n");
        EXPECT_EQ(run.text("Score text"), "Score: 10 ");
        EXPECT_EQ(run.text("Bonus text"), "");
        run.play(
            "tap Score button\nwait 0.1\ntap Score button\nwait 0.1\n"
            "tap Score button\nwait 0.1\ntap Score button\nwait 1.5\n");
        EXPECT_EQ(run.text("Score text"), "Score: 50 ");
        EXPECT_TRUE(run.shown("Goal reached"));
        EXPECT_TRUE(run.interactable("Bonus button"));
        EXPECT_EQ(haptics(run), std::vector<std::string>{"Success"});
        run.play("tap Bonus button\nwait 0.3\n");
        EXPECT_EQ(run.text("Bonus text"), "Bonus +100 claimed");
        EXPECT_EQ(run.newSounds(), Clips{kChime});

        // The speed read-out shows halves and stops at 98.
        run.play("tap Speed button\nwait 0.1\n");
        EXPECT_EQ(run.text("Speed text"), "Speed: 12.5 km/h");
        for (int i = 0; i < 8; ++i) run.play("tap Speed button\nwait 0.1\n");
        EXPECT_EQ(run.text("Speed text"), "Speed: 98 km/h");

        run.play("tap Buzz button\nwait 0.2\n");
        EXPECT_EQ(haptics(run), std::vector<std::string>{"HeavyImpact"});

        // By now the countdown has run out: "Time up!" and the chime.
        run.play("wait 4\n");
        EXPECT_EQ(run.text("Countdown text"), "0.0");
        EXPECT_TRUE(run.shown("Time up text"));
        EXPECT_FALSE(run.shown("Hurry text"));
        EXPECT_TRUE(run.shown("Charged"));
        EXPECT_EQ(run.newSounds(), Clips{kChime});

        // Restarted, it counts down from 10 again.
        run.play("tap Restart button\nwait 1\n");
        EXPECT_EQ(run.text("Countdown text"), "9.0");
        EXPECT_FALSE(run.shown("Time up text"));
        EXPECT_EQ(run.problems, std::vector<std::string>{});
    }
    {
        // The second run comes up with sound on, as it was left.
        ShowcaseRun run(tmp.path() / "data", tmp.path() / "trace2.jsonl");
        run.play("wait 0.3\n");
        EXPECT_EQ(run.sprite("Sound switch"), "hud_showcase/icons/sound_on");
        EXPECT_EQ(run.text("Score text"), "Score: 0 ");  // the score is not kept
        run.play("tap Beep button\nwait 0.5\n");
        EXPECT_EQ(run.newSounds(), Clips{kBeep});

        run.play("tap Sound switch\nwait 0.3\ntap Beep button\nwait 0.5\n");
        EXPECT_EQ(run.newSounds(), Clips{});
        EXPECT_EQ(run.sprite("Sound switch"), "hud_showcase/icons/sound_off");
        EXPECT_EQ(run.problems, std::vector<std::string>{});
    }
    rim::SqlitePrefsStore store(tmp.path() / "data" / "prefs.db");
    EXPECT_EQ(store.getInt("AudioMode", -1), 0);
}

}  // namespace

namespace {

std::vector<nlohmann::json> traceOf(const std::filesystem::path& p) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(apptest::readFile(p));
    std::string line;
    while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// The built program, twice on one data folder: `rimrush run --headless --scene hud_showcase
// --script`. The first run switches sound on, the second finds it on and switches it off.
TEST(HudShowcase, TheProgramKeepsTheSoundSwitchAcrossRuns) {
    apptest::TempDir tmp;
    apptest::writeFile(tmp / "taps.txt",
                       "wait 0.3\ntap Beep button\nwait 0.5\ntap Sound switch\nwait 0.3\n"
                       "tap Beep button\nwait 0.5\ntap Buzz button\nwait 0.3\nquit\n");
    struct Run {
        std::vector<std::string> sounds, haptics, stored;
    };
    auto run = [&](const std::string& trace) {
        apptest::Result r =
            apptest::run(apptest::rimrush("run --headless --scene hud_showcase --data-dir " +
                                          apptest::quoted((tmp / "data").string()) + " --script " +
                                          apptest::quoted((tmp / "taps.txt").string()) +
                                          " --trace " + apptest::quoted((tmp / trace).string())),
                         tmp);
        EXPECT_EQ(r.code, 0) << r.err;
        Run out;
        for (const nlohmann::json& l : traceOf(tmp / trace)) {
            if (l["event"] == "audio") out.sounds.push_back(l["clip"]);
            if (l["event"] == "haptic") out.haptics.push_back(l["preset"]);
            if (l["event"] == "prefs_set" && l["key"] == "AudioMode")
                out.stored.push_back(l["value"]);
            EXPECT_FALSE(l["event"] == "log" && l["level"] != "info") << l.dump();
        }
        return out;
    };
    Run first = run("first.jsonl");
    EXPECT_EQ(first.sounds, Clips{kBeep});  // the first beep came while sound was off
    EXPECT_EQ(first.haptics, std::vector<std::string>{"HeavyImpact"});
    EXPECT_EQ(first.stored, (std::vector<std::string>{"0", "1"}));
    Run second = run("second.jsonl");
    EXPECT_EQ(second.sounds, Clips{kBeep});  // the first beep sounds, the second does not
    EXPECT_EQ(second.stored, (std::vector<std::string>{"1", "0"}));
}

}  // namespace
