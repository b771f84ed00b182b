#include "app/run_mode.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/autoplay.h"
#include "app/engine_setup.h"
#include "app/level_reporter.h"
#include "app/script_player.h"
#include "app/start_scene.h"
#include "app/trace_writer.h"
#include "platform/core/gui.h"
#include "platform/core/runtime.h"
#include "app/input_access.h"
#include "platform/input/input.h"

namespace app {

namespace {
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kScreenWidth = 540, kScreenHeight = 960;

double peakRssMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}
}  // namespace

int runHeadless(const RunOptions& o) {
    std::unique_ptr<ScriptPlayer> script;
    if (!o.script.empty()) {
        try {
            script = std::make_unique<ScriptPlayer>(loadInputScript(o.script));
        } catch (const ScriptError& e) {
            std::fprintf(stderr, "rimrush: %s\n", e.what());
            return 2;
        }
    }
    rim::Runtime rt;
    EngineConfig cfg;
    cfg.dataDir = o.dataDir;
    cfg.seed = o.seed;
    if (!installEngine(rt, cfg)) return 1;

    std::shared_ptr<TraceWriter> trace;
    if (!o.trace.empty()) {
        trace = std::make_shared<TraceWriter>(o.trace);
        if (!trace->ok()) {
            std::fprintf(stderr, "rimrush: cannot write the trace file %s\n", o.trace.c_str());
            return 1;
        }
        rt.addModule(trace);
        trace->attach(rt);
    }
    rim::InputInjector& in = injectorOf(rt);
    in.setScreenSize(kScreenWidth, kScreenHeight);
    rim::Gui::setScreenSize(rt, {float(kScreenWidth), float(kScreenHeight)});
    if (!loadStartScene(rt, o.scene)) return 1;

    Autoplay autoplay(o.seed.value_or(1));
    LevelReporter reporter(stdout);
    std::vector<float> frameUs;
    frameUs.reserve(1 << 16);
    auto wallStart = std::chrono::steady_clock::now();
    for (;;) {
        bool drive = o.autoplay || (script && script->autoplay());
        if (script) script->beforeFrame(rt, kFrame);
        if (drive) autoplay.beforeFrame(rt);
        auto t0 = std::chrono::steady_clock::now();
        rt.step(kFrame);
        auto t1 = std::chrono::steady_clock::now();
        frameUs.push_back(std::chrono::duration<float, std::micro>(t1 - t0).count());
        reporter.afterFrame(rt);

        if (rt.quitRequested() || (script && script->quitRequested())) break;
        if (o.levels > 0 && reporter.finishedLevels() >= o.levels) break;
        if (o.maxSeconds > 0 && rt.time().timeAsDouble() >= o.maxSeconds) break;
        // A script alone ends with its last line; with autoplay the run goes on.
        if (script && script->finished() && !drive && o.levels < 0 && o.maxSeconds < 0) break;
        if (!script && !drive && o.levels < 0 && o.maxSeconds < 0 &&
            rt.time().frameCount() >= 600)
            break;  // nothing drives the game: show ten seconds and stop
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    if (o.stats && !frameUs.empty()) {
        double sum = 0;
        for (float f : frameUs) sum += f;
        std::vector<float> sorted = frameUs;
        size_t p = std::min(sorted.size() - 1, static_cast<size_t>(sorted.size() * 0.99));
        std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(p), sorted.end());
        double sim = rt.time().timeAsDouble();
        std::printf(
            "stats frames=%lld sim_seconds=%.2f wall_seconds=%.3f speed=%.1f frame_us_mean=%.1f "
            "frame_us_p99=%.1f peak_rss_mb=%.1f\n",
            static_cast<long long>(frameUs.size()), sim, wall, wall > 0 ? sim / wall : 0.0,
            sum / static_cast<double>(frameUs.size()), static_cast<double>(sorted[p]), peakRssMb());
    }
    if (trace) trace->detach();
    return 0;
}

}  // namespace app
