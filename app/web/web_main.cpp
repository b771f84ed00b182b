// The game in a browser page. The page (index.html) loads the content, then main() mounts the
// player's data folder from IndexedDB and, once it is read, rimrush_start() opens WebGL2 and
// runs the frame loop on the browser's animation frames.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/autoplay.h"
#include "app/engine_setup.h"
#include "app/gl/gl_renderer.h"
#include "app/input_access.h"
#include "app/level_reporter.h"
#include "app/start_scene.h"
#include "app/web/page_input.h"
#include "app/web/page_options.h"
#include "app/web/prefs_sync.h"
#include "app/web/web_audio_output.h"
#include "app/web/web_haptics.h"
#include "game/flow/game_manager.h"
#include "game/run/player_controller.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/app_state.h"
#include "platform/core/gui.h"
#include "platform/core/log.h"
#include "platform/core/prefs/prefs_store.h"
#include "platform/core/runtime.h"
#include "platform/core/scenes/content_root.h"
#include "platform/core/transform.h"
#include "platform/ui/text.h"

namespace app::web {

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr const char* kDataDir = "/persist";
constexpr float kFrame = 1.0f / 60.0f;

struct Page {
    PageOptions options;
    std::unique_ptr<gl::GlRenderer> renderer;
    std::shared_ptr<WebAudioOutput> audio;
    std::unique_ptr<rim::Runtime> rt;
    std::unique_ptr<Autoplay> autoplay;
    std::unique_ptr<LevelReporter> reporter;
    std::unique_ptr<PageInput> input;
    PrefsSync prefsSync;
    int width = 0, height = 0;
    double last = 0;
    int64_t frames = 0;
    // The work of a frame (simulation and drawing), for the page's figures.
    double workMs = 0, workMsTotal = 0;
    std::string state;
};

Page& page() {
    static Page p;
    return p;
}

void fail(const std::string& why) {
    rim::Log::error(why);
    // clang-format off
    EM_ASM({ if (window.rimrushFailed) window.rimrushFailed(UTF8ToString($0)); }, why.c_str());
    // clang-format on
}

// The drawing buffer follows the canvas's size on the page, in device pixels.
void fitCanvas(Page& p) {
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
    double dpr = emscripten_get_device_pixel_ratio();
    int w = std::max(1, static_cast<int>(cssW * dpr + 0.5));
    int h = std::max(1, static_cast<int>(cssH * dpr + 0.5));
    if (w == p.width && h == p.height) return;
    emscripten_set_canvas_element_size(kCanvas, w, h);
    p.width = w;
    p.height = h;
    injectorOf(*p.rt).setScreenSize(w, h);
    rim::Gui::setScreenSize(*p.rt, {static_cast<float>(w), static_cast<float>(h)});
}

void frame() {
    Page& p = page();
    double now = emscripten_get_now();
    float dt = static_cast<float>((now - p.last) / 1000.0);
    p.last = now;
    // As on the desktop: the first frame and frames after a stall (a hidden tab) step a
    // normal amount.
    if (p.frames == 0 || dt > 0.25f || dt <= 0 || p.options.fixedStep) dt = kFrame;
    fitCanvas(p);
    if (p.autoplay) p.autoplay->beforeFrame(*p.rt);
    p.rt->step(dt);
    p.audio->pump();
    p.renderer->render(*p.rt, p.width, p.height);
    p.reporter->afterFrame(*p.rt);
    p.workMs = emscripten_get_now() - now;
    p.workMsTotal += p.workMs;
    if (p.frames++ == 0) {
        // clang-format off
        EM_ASM({ if (window.rimrushFirstFrame) window.rimrushFirstFrame(); });
        // clang-format on
    }
    if (p.rt->quitRequested()) emscripten_cancel_main_loop();
}

}  // namespace

}  // namespace app::web

using app::web::page;

extern "C" {

// After the data folder is read from IndexedDB.
EMSCRIPTEN_KEEPALIVE void rimrush_start() {
    using namespace app;
    web::Page& p = page();
    StartScene start = resolveStartScene(p.options.scene);
    if (start.error) return web::fail("No such scene: '" + p.options.scene + "'");

    EmscriptenWebGLContextAttributes attr;
    emscripten_webgl_init_context_attributes(&attr);
    attr.majorVersion = 2;
    attr.minorVersion = 0;
    attr.alpha = false;
    attr.depth = true;
    attr.antialias = true;
    attr.preserveDrawingBuffer = true;  // screenshots read the last frame back
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE ctx = emscripten_webgl_create_context(web::kCanvas, &attr);
    if (ctx <= 0) return web::fail("This browser has no WebGL2");
    emscripten_webgl_make_context_current(ctx);

    p.renderer = std::make_unique<gl::GlRenderer>();
    gl::RendererSetup setup;
    setup.es = true;
    setup.regularFont = "/content/fonts/DejaVuSans.ttf";
    setup.boldFont = "/content/fonts/DejaVuSans-Bold.ttf";
    if (auto root = rim::ContentRoot::find()) setup.contentRoot = root->folder();
    if (!p.renderer->init(setup)) return web::fail("The renderer did not start");

    p.audio = std::make_shared<web::WebAudioOutput>();
    p.rt = std::make_unique<rim::Runtime>();
    EngineConfig cfg;
    cfg.dataDir = web::kDataDir;
    cfg.seed = p.options.seed;
    cfg.audio = p.audio;
    cfg.haptics = std::make_shared<web::WebHaptics>();
    if (!installEngine(*p.rt, cfg)) return web::fail("The game's content is missing");
    if (auto* prefs = p.rt->services().get<rim::PrefsStore>()) prefs->setObserver(&p.prefsSync);

    web::fitCanvas(p);
    p.input = std::make_unique<web::PageInput>(*p.rt, web::kCanvas);
    // A hidden page (another tab, the phone's home screen) pauses the game as a minimised
    // window does.
    emscripten_set_visibilitychange_callback(
        nullptr, EM_FALSE, [](int, const EmscriptenVisibilityChangeEvent* e, void*) -> EM_BOOL {
            if (rim::AppState* app = rim::AppState::of(*page().rt)) app->setHidden(e->hidden);
            return EM_FALSE;
        });
    beginAt(*p.rt, start, web::kFrame);
    if (p.options.autoplay) p.autoplay = std::make_unique<Autoplay>(p.options.seed.value_or(1));
    p.reporter = std::make_unique<LevelReporter>(stdout);
    p.last = emscripten_get_now();
    emscripten_set_main_loop(web::frame, 0, false);
}

// What the page's test reads: frames drawn, the game's state, the car's x, the stored money
// and the frame work time, as JSON.
EMSCRIPTEN_KEEPALIVE const char* rimrush_state() {
    app::web::Page& p = page();
    if (!p.rt) return "{}";
    int state = -1;
    if (auto* gm = game::GameManager::Instance.get())
        state = static_cast<int>(gm->currentGameState);
    double carX = 0, carZ = 0;
    bool car = false;
    if (auto* pc = game::PlayerController::Instance.get()) {
        carX = pc->transform().position().x;
        carZ = pc->transform().position().z;
        car = true;
    }
    auto* prefs = p.rt->services().get<rim::PrefsStore>();
    const rim::Scene* scene = p.rt->activeScene();
    char buf[512];
    std::snprintf(
        buf, sizeof buf,
        "{\"frames\":%lld,\"scene\":%d,\"state\":%d,\"car\":%s,\"carX\":%.4f,\"carZ\":%.4f,"
        "\"money\":%.2f,\"levels\":%d,\"width\":%d,\"height\":%d,\"workMs\":%.3f,"
        "\"workMsAverage\":%.3f}",
        static_cast<long long>(p.frames), scene ? scene->buildIndex() : -1, state,
        car ? "true" : "false", carX, carZ, prefs ? prefs->getFloat("Money") : 0.0f,
        p.reporter ? p.reporter->finishedLevels() : 0, p.width, p.height, p.workMs,
        p.frames ? p.workMsTotal / static_cast<double>(p.frames) : 0.0);
    p.state = buf;
    return p.state.c_str();
}

// Plays a tone through the page's sound output, as the game's sounds play: the page's test
// checks that the browser's audio runs (the game's content has no sounds of its own yet).
EMSCRIPTEN_KEEPALIVE void rimrush_play_tone(float frequency, float seconds) {
    app::web::Page& p = page();
    if (!p.audio) return;
    rim::AudioPlayback playback;
    playback.voice = 0xFFFFFFF0u;  // far from the engine's own voice numbers
    playback.clip = rim::AudioClip::tone("page tone", frequency, seconds);
    playback.clipName = "page tone";
    playback.volume = 0.2f;
    p.audio->play(playback);
}

// The texts on screen (active UI labels), one a line: what the page's test reads.
EMSCRIPTEN_KEEPALIVE const char* rimrush_texts() {
    app::web::Page& p = page();
    p.state.clear();
    if (!p.rt) return "";
    for (const rim::Text* t : p.rt->findObjectsOfType<rim::Text>())
        if (t->isActiveAndEnabled() && !t->text().empty()) p.state += t->text() + "\n";
    return p.state.c_str();
}

}  // extern "C"

int main() {
    // The packaged content sits at /content of the page's file system.
    setenv("RIMRUSH_CONTENT", "/content", 1);
    char* query = emscripten_run_script_string("location.search");
    page().options = app::web::parsePageOptions(query ? query : "");
    for (const std::string& e : page().options.errors) rim::Log::warning("Page address: " + e);
    // clang-format off
    EM_ASM({
        FS.mkdir('/persist');
        FS.mount(IDBFS, {}, '/persist');
        FS.syncfs(true, function(err) {
            if (err) console.warn('rimrush: saved progress not read from IndexedDB: ' + err);
            Module.ccall('rimrush_start', null, [], []);
        });
    });
    // clang-format on
    return 0;
}
