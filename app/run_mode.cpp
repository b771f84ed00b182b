/*
 * Runs the game without a window: it loads the script, settles scene, seed and screen size,
 * installs the engine, then steps fixed frames until something ends the loop. Each frame goes
 * through input sources, runtime step, level reporter and stop checks, in that order. Afterwards
 * it prints statistics, makes sure progress is saved and lets the session check a replay. Exit
 * code 2 means a script, trace or session file could not be used, 1 a failed install, run or
 * replay check; a start scene that does not resolve brings its own code.
 */
#include "app/run_mode.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/engine_setup.h"
#include "app/input_access.h"
#include "app/key_steering.h"
#include "app/level_reporter.h"
#include "app/load_faults.h"
#include "app/replay_session.h"
#include "app/script_player.h"
#include "app/start_scene.h"
#include "app/trace_writer.h"
#include "app/wiring_trace.h"
#include "platform/core/gui.h"
#include "platform/core/log.h"
#include "platform/core/prefs/sqlite_prefs_store.h"
#include "platform/core/runtime.h"
#include "platform/input/input.h"

namespace app {

namespace {
constexpr float kFrame = 1.0f / 60.0f;
// The screen size of a run that replays no recording.
constexpr int kScreenWidth = 540, kScreenHeight = 960;
// Nothing drives the game (no script, no autoplay, no limit): show this much and stop.
constexpr int64_t kIdleFrames = 600;

// Linux gives ru_maxrss in kilobytes, so dividing by 1024 yields megabytes.
double peakRssMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

void printStats(std::vector<float>& frameUs, double sim, double wall) {
    if (frameUs.empty()) return;
    double sum = 0;
    for (float f : frameUs) sum += f;
    // Index of the 99th percentile: 150 frames give 148, a single frame gives 0. The min keeps it
    // inside the vector.
    size_t p = std::min(frameUs.size() - 1,
                        static_cast<size_t>(static_cast<double>(frameUs.size()) * 0.99));
    // Puts just the wanted value in its sorted place, which is cheaper than a full sort but leaves
    // the caller's vector reordered.
    std::nth_element(frameUs.begin(), frameUs.begin() + static_cast<long>(p), frameUs.end());
    std::printf(
        "stats frames=%zu sim_seconds=%.2f wall_seconds=%.3f speed=%.1f frame_us_mean=%.1f "
        "frame_us_p99=%.1f peak_rss_mb=%.1f\n",
        frameUs.size(), sim, wall, wall > 0 ? sim / wall : 0.0,
        sum / static_cast<double>(frameUs.size()), static_cast<double>(frameUs[p]), peakRssMb());
}

// Whether what the run changed reached the player's file; says why not.
bool progressSaved(rim::Runtime& rt) {
    rim::PrefsStore* store = rt.services().get<rim::PrefsStore>();
    // Without a store there is nothing to lose, so this counts as saved.
    if (!store) return true;
    // Only the SQLite store has pending writes to push out here. The health is read afterwards so
    // that it reflects this last attempt.
    if (auto* file = dynamic_cast<rim::SqlitePrefsStore*>(store))
        file->writePendingNow(std::chrono::milliseconds(2000));
    rim::PrefsHealth health = store->health();
    if (health.saving()) return true;
    std::fprintf(stderr, "rimrush: progress could not be saved: %s\n", health.problem.c_str());
    return false;
}

}  // namespace

int runHeadless(const RunOptions& o) {
    // Every value is checked before the first file is written.
    std::unique_ptr<ScriptPlayer> script;
    if (!o.script.empty()) {
        try {
            script = std::make_unique<ScriptPlayer>(loadInputScript(o.script));
        } catch (const ScriptError& e) {
            std::fprintf(stderr, "rimrush: --script %s\n", e.what());
            return 2;
        }
    }
    // A recording replays from where it started, at its screen size.
    std::optional<Recording> recording;
    if (script) recording = recordingOf(script->commands(), o.script);
    // A scene or seed given on the command line overrides the recording's; the screen size does
    // not, since recorded pointer positions are in its pixels.
    std::string scene = recording && o.scene.empty() ? recording->header.scene : o.scene;
    std::optional<uint32_t> seed = recording && !o.seed ? recording->header.seed : o.seed;
    const int width = recording ? recording->header.width : kScreenWidth;
    const int height = recording ? recording->header.height : kScreenHeight;
    if (recording && !recording->header.fixedStep)
        std::fprintf(stderr,
                     "rimrush: %s was recorded without --fixed-step; the replay only comes "
                     "close\n",
                     o.script.c_str());
    StartScene start = resolveStartScene(scene, o.build);
    if (start.error) return startSceneExitCode(start);
    std::shared_ptr<TraceWriter> trace;
    if (!o.trace.empty()) {
        trace = std::make_shared<TraceWriter>(o.trace);
        if (!trace->ok()) {
            std::fprintf(stderr, "rimrush: --trace: cannot write %s\n", o.trace.c_str());
            return 2;
        }
    }

    rim::Runtime rt;
    EngineConfig cfg;
    cfg.dataDir = o.dataDir;
    cfg.seed = seed;
    cfg.buildList = o.build;
    // The recorded stored values replace those of a named folder, else live in memory only.
    cfg.memoryPrefs = recording && o.dataDir.empty();
    if (!installEngine(rt, cfg)) return 1;
    std::unique_ptr<WiringTrace> wiring;
    // Passing o.trace tells the session that this function writes that file, so it compares it
    // instead of making a temporary one.
    ReplaySession session(recording ? &*recording : nullptr, {}, o.trace);
    // Has to come after installEngine, which provides the prefs store, and before beginAt, so that
    // the first scene already finds the recorded values.
    if (!session.open(rt, {})) return 2;
    if (trace) {
        rt.addModule(trace);
        trace->attach(rt);
        if (!o.noTraceWiring) wiring = std::make_unique<WiringTrace>(*trace, rt);
    }
    rim::InputInjector& in = injectorOf(rt);
    in.setScreenSize(width, height);
    rim::Gui::setScreenSize(rt, {float(width), float(height)});
    // Created before beginAt so that faults during the first scene's load are counted; it lives
    // until the first frame has been stepped.
    auto faults = std::make_unique<LoadFaults>();
    beginAt(rt, start, kFrame);
    bool failed = false;

    Autoplay autoplay(o.seed.value_or(1));
    autoplay.setRandomSwipes(o.randomSwipes);
    KeySteering keys;  // a script's arrow and A/D keys steer as on a desktop
    LevelReporter reporter(stdout);
    // With a level or time limit the run goes on after the script's last line, and the idle limit
    // does not apply.
    const bool limited = o.levels > 0 || o.maxSeconds > 0;
    std::vector<float> frameUs;
    // Room for 262144 frames, about 73 minutes of game time, so growing the vector does not
    // disturb the timings.
    frameUs.reserve(1 << 18);
    auto wallStart = std::chrono::steady_clock::now();
    for (;;) {
        // Asked anew each frame because a script can switch autoplay on or off; a switch made in
        // beforeFrame below counts from the next frame.
        bool drive = o.autoplay || (script && script->autoplay());
        if (script) script->beforeFrame(rt, kFrame);
        if (drive) autoplay.beforeFrame(rt);
        // A recording holds the steering keys' drag already.
        if (!recording)
            keys.beforeFrame(rt, KeySteering::heldDirection(rim::Input::of(rt)), kFrame);
        // Only the step itself is timed, not the input before it or the reporting after it.
        auto t0 = std::chrono::steady_clock::now();
        rt.step(kFrame);
        auto t1 = std::chrono::steady_clock::now();
        if (o.stats) frameUs.push_back(std::chrono::duration<float, std::micro>(t1 - t0).count());
        reporter.afterFrame(rt);
        if (faults) {
            // The first frame ran the chosen scene's load and wake.
            faults->stop();
            if (!startedOn(rt, start)) {
                std::fprintf(stderr, "rimrush: --scene: %s did not load\n",
                             startName(start).c_str());
                failed = true;
                break;
            }
            // Unlike a scene that did not load, one that loaded with faults keeps running; the
            // fault only turns the final exit code into 1.
            if (faults->errors() > 0) {
                std::fprintf(stderr, "rimrush: --scene: %s loaded with %d fault(s)\n",
                             startName(start).c_str(), faults->errors());
                failed = true;
            }
            faults.reset();
        }

        // The stop checks follow the step, so the frame that meets a limit is still simulated and
        // reported.
        if (rt.quitRequested() || (script && script->quitRequested())) break;
        if (o.levels > 0 && reporter.finishedLevels() >= o.levels) break;
        if (o.maxSeconds > 0 && rt.time().timeAsDouble() >= o.maxSeconds) break;
        // A script alone ends with its last line; with autoplay or a limit the run goes on.
        if (script && script->finished() && !drive && !limited) break;
        if (!script && !drive && !limited && rt.time().frameCount() >= kIdleFrames) break;
    }
    double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    if (o.stats) printStats(frameUs, rt.time().timeAsDouble(), wall);
    // Pushes out the level and statistics lines before the messages on stderr that may follow.
    std::fflush(stdout);
    if (script && script->missedTaps() > 0) {
        std::fprintf(stderr, "rimrush: --script: %d tap(s) found nothing to tap\n",
                     script->missedTaps());
        failed = true;
    }
    if (!progressSaved(rt)) failed = true;
    // This trace must be let go before session.finish, which may read the same file for the
    // comparison.
    wiring.reset();
    if (trace) trace->detach();
    const int replayed = session.finish(rt);
    // The replay is checked and reported even when the run failed, but a failure of the run
    // decides the exit code.
    return failed ? 1 : replayed;
}

}  // namespace app
