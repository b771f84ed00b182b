/*
 * Plays the game in an SDL window. runPlay loads the script, takes the start values from it when
 * it is a recording, resolves the start scene, brings SDL up and hands over to playInWindow. That
 * function builds window, renderer, engine and inspector in turn, then loops: events become
 * injected input, script, driver and steering keys add theirs, the runtime steps, and the picture
 * is rendered, overlaid and paced. The drawable size is shared by input, GUI, renderer and
 * screenshots, so a resize has to reach them all.
 */
#include "app/play_mode.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/autoplay.h"
#include "app/build_version.h"
#include "app/engine_setup.h"
#include "app/frame_pacer.h"
#include "app/frame_stats.h"
#include "app/gl/gl_renderer.h"
#include "app/input_access.h"
#include "app/inspector/imgui_layer.h"
#include "app/inspector/inspector.h"
#include "app/key_steering.h"
#include "app/load_faults.h"
#include "app/replay_session.h"
#include "app/scene_watcher.h"
#include "app/script_player.h"
#include "app/sdl/sdl_audio_output.h"
#include "app/sdl/sdl_haptics.h"
#include "app/sdl/sdl_keys.h"
#include "app/start_scene.h"
#include "platform/core/app_state.h"
#include "platform/core/gui.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/scenes/content_root.h"
#include "platform/input/input.h"

namespace app {

namespace {

// The default faces: the content folder's own, else the system's DejaVu Sans.
std::string findFont(const char* file) {
    if (auto root = rim::ContentRoot::find()) {
        auto p = root->folder() / "fonts" / file;
        if (std::filesystem::exists(p)) return p.string();
    }
    return std::string("/usr/share/fonts/truetype/dejavu/") + file;
}

// SDL's window pixels (y down) to the engine's drawable pixels (y up).
rim::Vec2 toScreen(SDL_Window* w, int x, int y, int drawW, int drawH) {
    // With a window of 800x600 drawn at 1600x1200 both scales are 2, so the window point (100, 50)
    // becomes (200, 1100): x doubles, and y is 1200 - 100.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(w, &ww, &wh);
    float sx = static_cast<float>(drawW) / static_cast<float>(ww);
    float sy = static_cast<float>(drawH) / static_cast<float>(wh);
    return {static_cast<float>(x) * sx, static_cast<float>(drawH) - static_cast<float>(y) * sy};
}

// F11 and --fullscreen: the desktop's own resolution, no mode switch.
void setFullscreen(SDL_Window* w, bool on) {
    if (SDL_SetWindowFullscreen(w, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        std::fprintf(stderr, "rimrush: cannot switch full screen: %s\n", SDL_GetError());
}

bool isFullscreen(SDL_Window* w) {
    // The desktop flag includes SDL's plain full screen bit, so a window in either kind of full
    // screen counts.
    return (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// The window's focus and visibility, for the game to pause on. A driven run (the built-in
// driver, a script) is nobody's game left alone: it plays on.
void reportWindowEvent(rim::AppState& app, const SDL_Event& e) {
    // These two are events of the whole application, not of a window, so they must be handled
    // before the return below.
    if (e.type == SDL_APP_WILLENTERBACKGROUND) app.setHidden(true);
    if (e.type == SDL_APP_DIDENTERFOREGROUND) app.setHidden(false);
    if (e.type != SDL_WINDOWEVENT) return;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            app.setFocused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            app.setFocused(true);
            break;
        // Minimised and hidden set one shared flag, and either opposite event clears it; they are
        // not counted against each other.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            app.setHidden(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            app.setHidden(false);
            break;
        default:
            break;
    }
}

// Returns 0 when the rate is unknown, which SDL also uses for an unspecified rate. The frame loop
// then does not rely on vsync for its pace.
int refreshRate(SDL_Window* w) {
    SDL_DisplayMode mode{};
    int display = SDL_GetWindowDisplayIndex(w);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

// Owns the window and its GL context. The context goes first on destruction because it was made
// for that window. es tells which profile the last attempt asked for, and the renderer setup and
// the inspector both depend on it.
struct GlWindow {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool es = false;
    ~GlWindow() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
    }
    // msaa < 0 picks: 4 samples on a GPU, none on a software rasteriser (where they halve
    // the frame rate).
    bool open(int w, int h, int msaa, bool fullscreen) {
        if (msaa >= 0) return openWith(w, h, msaa, fullscreen);
        if (!openWith(w, h, 4, fullscreen)) return false;
        // The renderer's name can only be asked of a current context, so the guess starts with a
        // real window at 4 samples. SDL makes a new context current on creation.
        const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        std::string renderer = name ? name : "";
        bool software = renderer.find("llvmpipe") != std::string::npos ||
                        renderer.find("softpipe") != std::string::npos ||
                        renderer.find("SwiftShader") != std::string::npos;
        if (!software) return true;
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        // Both pointers must be null before the second try: openWith does nothing while context is
        // set, and it destroys a window that is still set.
        context = nullptr;
        window = nullptr;
        return openWith(w, h, 0, fullscreen);
    }
    bool openWith(int w, int h, int msaa, bool fullscreen) {
        // Desktop GL 3.3 core first, then GLES 3.0.
        for (int attempt = 0; attempt < 2 && !context; ++attempt) {
            es = attempt == 1;
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                                es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
            SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
            SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
            // Smooth edges where the context offers multisampling; without it otherwise.
            for (int samples : {msaa, 0}) {
                if (context || (samples == 0 && msaa == 0 && window)) break;
                SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
                SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
                // The pixel format is settled when the window is made, so a new sample count or
                // profile needs a new window, not just a new context.
                if (window) SDL_DestroyWindow(window);
                window = SDL_CreateWindow(
                    "rimrush", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                        (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
                if (window) context = SDL_GL_CreateContext(window);
            }
        }
        return context != nullptr;
    }
};

// The window's life, between SDL's start and end: everything made here is gone before SDL
// shuts down.
// A replay shows the recorded input only: the window's own is left out.
bool isInputEvent(Uint32 type) {
    // Relies on the order of SDL's event numbers: the first range holds keyboard, text and mouse
    // events, the second the finger events. Quit and window events lie outside both, so a replay
    // can still be closed and resized.
    return (type >= SDL_KEYDOWN && type < SDL_JOYAXISMOTION) ||
           (type >= SDL_FINGERDOWN && type < SDL_DOLLARGESTURE);
}

// Returns 1 when the window, renderer or engine cannot be set up and 2 when the replay session
// does not open. Otherwise the result comes from the screenshot and then from the session. SDL
// must be running before the call and stay up until it returns.
int playInWindow(const PlayOptions& o, const StartScene& start, ScriptPlayer* script,
                 const Recording* recording) {
    int code = 0;
    {
        // Declared first so that it is destroyed last: the renderer, the engine and the
        // inspector's layer go while the GL context still exists.
        GlWindow win;
        if (!win.open(o.width, o.height, o.msaa, o.fullscreen)) {
            std::fprintf(stderr, "rimrush: no OpenGL 3.3 or ES 3.0 context: %s\n", SDL_GetError());
            return 1;
        }
        SDL_GL_SetSwapInterval(o.unpaced ? 0 : 1);
        gl::GlRenderer renderer;
        gl::RendererSetup setup;
        setup.es = win.es;
        setup.regularFont = findFont("DejaVuSans.ttf");
        setup.boldFont = findFont("DejaVuSans-Bold.ttf");
        if (auto root = rim::ContentRoot::find()) setup.contentRoot = root->folder();
        // The car stays in sight through pickups flying off (11), parked cars and wrecks (12),
        // bricks (13) and flung tyres (17); the car, pickups, parked cars and tyres stand on
        // soft shadows.
        setup.focusTag = "Player";
        setup.clearLayers = 1 << 11 | 1 << 12 | 1 << 13 | 1 << 17;
        setup.shadowLayers = 1 << 8 | 1 << 11 | 1 << 12 | 1 << 17;
        if (!renderer.init(setup)) {
            return 1;
        }
        auto audio = std::make_shared<SdlAudioOutput>();
        auto haptics = std::make_shared<SdlHaptics>();
        rim::Runtime rt;
        EngineConfig cfg;
        cfg.dataDir = o.dataDir;
        cfg.seed = o.seed;
        cfg.buildList = o.build;
        cfg.audio = audio;
        cfg.haptics = haptics;
        // A replay starts from the recorded stored values: the player's own stay untouched
        // unless a folder was named for it.
        cfg.memoryPrefs = recording && o.dataDir.empty();
        // The recording's header falls back to the same seed, so the file names the one the engine
        // really ran with.
        if (!o.record.empty()) cfg.seed = o.seed.value_or(kDefaultSeed);
        if (!installEngine(rt, cfg)) {
            return 1;
        }
        // Null for a driven run, which keeps focus and visibility changes from being reported at
        // all.
        rim::AppState* app = o.autoplay || script ? nullptr : rim::AppState::of(rt);
        rim::InputInjector& in = injectorOf(rt);
        int dw = 0, dh = 0;
        SDL_GL_GetDrawableSize(win.window, &dw, &dh);
        // The inspector: Debian's ImGui backend is built for desktop GL only.
        ImguiLayer gui;
        // On ES init is not even tried. When guiOk is false the loop skips the layer altogether,
        // and F1 reaches the game like other keys.
        bool guiOk = !win.es && gui.init(win.window, win.context, dh >= 1400 ? 2.0f : 1.0f);
        Inspector inspector(rt);
        // Holds the name still to be selected; the loop clears it once the object is found or the
        // search is given up.
        std::string toSelect = o.inspect;
        if (o.inspector || !toSelect.empty()) {
            if (guiOk)
                inspector.setOpen(true);
            else
                std::fprintf(stderr, "rimrush: the inspector needs a desktop OpenGL 3.3 context\n");
        }
        // Input and GUI both need the size before the scene loads, and again after each resize.
        in.setScreenSize(dw, dh);
        rim::Gui::setScreenSize(rt, {static_cast<float>(dw), static_cast<float>(dh)});
        if (recording && (dw != recording->header.width || dh != recording->header.height))
            std::fprintf(stderr,
                         "rimrush: the window draws %dx%d pixels, the recording %dx%d: its "
                         "positions land elsewhere and the replay will part\n",
                         dw, dh, recording->header.width, recording->header.height);
        ReplaySession session(recording, o.record);
        RecordingHeader header{
            buildVersion(), o.seed.value_or(kDefaultSeed), o.scene.empty() ? "0" : o.scene, dw, dh,
            o.fixedStep};
        // The session expects its calls in this order: open before the scene begins, started after
        // it, beforeStep and afterStep around each step, and finish once after the loop.
        if (!session.open(rt, header)) return 2;
        // A start that does not load, or loads with faults, shows its faults in the window.
        auto startFaults = std::make_unique<LoadFaults>();
        std::string faultHeading;
        std::vector<std::string> shownFaults;
        beginAt(rt, start, 1.0f / 60.0f);
        session.started(rt);
        const bool replaying = recording != nullptr;

        std::unique_ptr<SceneWatcher> watcher;
        if (o.watch) watcher = std::make_unique<SceneWatcher>(rt);
        Autoplay autoplay(o.seed.value_or(1));
        KeySteering keys;
        bool mouseHeld = false;
        const Uint64 freq = SDL_GetPerformanceFrequency();
        Uint64 last = SDL_GetPerformanceCounter();
        FramePacer pacer(freq);
        pacer.start(last);
        const int refresh = refreshRate(win.window);
        FrameStats stats(freq);
        stats.start(last);
        bool running = true;
        bool shot = false;
        for (int64_t frame = 0; running && !rt.quitRequested(); ++frame) {
            SDL_Event e;
            // The order of the filters matters: focus reports see each event first, then F1, then
            // the inspector, then the replay filter, and what is left goes to the game. F1 thus
            // still works during a replay, while F11 is dropped with the other keys.
            while (SDL_PollEvent(&e)) {
                if (app) reportWindowEvent(*app, e);
                if (guiOk && e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F1) {
                    // Repeats are swallowed without toggling, so holding the key does not make the
                    // inspector flicker.
                    if (!e.key.repeat) inspector.toggle();
                    continue;
                }
                // What the inspector's windows take, the game does not see.
                if (guiOk && gui.processEvent(e)) continue;
                if (replaying && isInputEvent(e.type)) continue;
                switch (e.type) {
                    case SDL_QUIT:
                        running = false;
                        break;
                    case SDL_WINDOWEVENT:
                        // This event follows a resize by the user as well as one by the program,
                        // such as F11. The drawable size is asked for afresh because the event
                        // carries window units, which differ from pixels on a high-DPI display.
                        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                            SDL_GL_GetDrawableSize(win.window, &dw, &dh);
                            in.setScreenSize(dw, dh);
                            rim::Gui::setScreenSize(
                                rt, {static_cast<float>(dw), static_cast<float>(dh)});
                        }
                        break;
                    case SDL_MOUSEBUTTONDOWN:
                    case SDL_MOUSEBUTTONUP: {
                        // Touches arrive as finger events too; their mouse copies are dropped.
                        if (e.button.which == SDL_TOUCH_MOUSEID) break;
                        // Noted before the drag check, so the button's state stays right even
                        // while a key drag keeps the click from the game. The steering below reads
                        // it.
                        if (e.button.button == SDL_BUTTON_LEFT)
                            mouseHeld = e.type == SDL_MOUSEBUTTONDOWN;
                        // A key drag holds the pointer; the mouse waits until it ends.
                        if (keys.dragging()) break;
                        rim::Vec2 at = toScreen(win.window, e.button.x, e.button.y, dw, dh);
                        // The engine's button numbers: 0 is left, 1 is right, and middle and extra
                        // buttons all become 2.
                        int button = e.button.button == SDL_BUTTON_LEFT    ? 0
                                     : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                                           : 2;
                        if (e.type == SDL_MOUSEBUTTONDOWN)
                            in.pointerDown(at, button);
                        else
                            in.pointerUp(at, button);
                        break;
                    }
                    case SDL_MOUSEMOTION:
                        if (e.motion.which != SDL_TOUCH_MOUSEID && !keys.dragging())
                            in.pointerMove(toScreen(win.window, e.motion.x, e.motion.y, dw, dh));
                        break;
                    case SDL_FINGERDOWN:
                    case SDL_FINGERMOTION:
                    case SDL_FINGERUP: {
                        // Finger positions run from 0 to 1 with y down. On a 1000x500 drawable,
                        // (0.25, 0.2) becomes (250, 400).
                        rim::Vec2 p{e.tfinger.x * static_cast<float>(dw),
                                    (1.0f - e.tfinger.y) * static_cast<float>(dh)};
                        int id = static_cast<int>(e.tfinger.fingerId);
                        if (e.type == SDL_FINGERDOWN)
                            in.touchBegin(id, p);
                        else if (e.type == SDL_FINGERMOTION)
                            in.touchMove(id, p);
                        else
                            in.touchEnd(id, p);
                        break;
                    }
                    case SDL_KEYDOWN:
                        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat)
                            setFullscreen(win.window, !isFullscreen(win.window));
                        // F11 is passed on too, after switching the screen. Key repeats are left
                        // out, so the game gets one press for one release.
                        if (!e.key.repeat) in.keyDown(keyFromSdl(e.key.keysym.sym));
                        break;
                    case SDL_KEYUP:
                        in.keyUp(keyFromSdl(e.key.keysym.sym));
                        break;
                    case SDL_TEXTINPUT:
                        in.text(e.text.text);
                        break;
                    case SDL_CONTROLLERDEVICEADDED:
                    case SDL_CONTROLLERDEVICEREMOVED:
                        haptics->onDeviceEvent(e);
                        break;
                    default:
                        break;
                }
            }
            Uint64 now = SDL_GetPerformanceCounter();
            float dt =
                static_cast<float>(static_cast<double>(now - last) / static_cast<double>(freq));
            last = now;
            // The first frame and frames after a stall step a normal amount.
            if (frame == 0 || dt > 0.25f || o.fixedStep) dt = 1.0f / 60.0f;
            // While the inspector holds the game, events, drawing and the scene watcher go on, but
            // script, driver, steering keys and session stand still together with the runtime.
            // Moving one of them out of this block would let it run ahead of the game.
            const bool stepping = inspector.shouldStep();
            if (stepping) {
                if (script) script->beforeFrame(rt, dt);
                // Asked after the script's own turn, so a change the script makes there counts in
                // this same frame.
                if (o.autoplay || (script && script->autoplay())) autoplay.beforeFrame(rt);
                // A recording holds the steering keys' drag already.
                if (!replaying)
                    keys.beforeFrame(
                        rt, mouseHeld ? 0 : KeySteering::heldDirection(rim::Input::of(rt)), dt);
                // Comes after every source of input above and directly before the step those
                // inputs are meant for.
                session.beforeStep(rt, dt);
                rt.step(dt);
                session.afterStep(rt);
                // Judged once, after the first real step, so errors from loading and from that
                // step both count. If the inspector holds the game from the start, the verdict
                // waits for the first step.
                if (startFaults) {
                    startFaults->stop();
                    const bool loaded = startedOn(rt, start);
                    if (!loaded || startFaults->errors() > 0) {
                        // For build index 3 this gives "scene 3 loaded with faults:" when the
                        // scene runs but errors were logged.
                        faultHeading = startName(start) +
                                       (loaded ? " loaded with faults:" : " was not loaded:");
                        // The lines are moved out first, since the reset below destroys their
                        // owner.
                        shownFaults = std::move(startFaults->lines);
                    }
                    startFaults.reset();
                }
            }
            if (script && script->quitRequested()) running = false;
            if (watcher) watcher->afterFrame(dt);
            // Tried anew each frame because the object may appear only after the scene has run a
            // while. Frame 60, the 61st drawn, is the last try before the message.
            if (!toSelect.empty() && inspector.select(toSelect)) toSelect.clear();
            if (!toSelect.empty() && frame == 60) {
                std::fprintf(stderr, "rimrush: --inspect %s: no object of that name\n",
                             toSelect.c_str());
                toSelect.clear();
            }
            audio->pump();
            // The scene is drawn before the inspector's layer, which has to lie on top of it.
            renderer.render(rt, dw, dh);
            if (guiOk) {
                gui.beginFrame();
                if (!shownFaults.empty()) drawFaultPanel(faultHeading, shownFaults);
                inspector.draw(watcher.get());
                gui.endFrame();
            }
            // Zero frames means no limit. With 100 the last is frame 99, since the count starts at
            // 0.
            bool lastFrame = o.frames > 0 && frame + 1 >= o.frames;
            if (lastFrame && !o.screenshot.empty()) {
                shot = true;
                // Taken before the swap, because GL leaves the back buffer's content undefined
                // after it.
                if (!renderer.screenshot(o.screenshot, dw, dh)) code = 1;
            }
            SDL_GL_SwapWindow(win.window);
            if (lastFrame) running = false;
            // Pace to the scene's frame rate (60 by default). When vsync runs at that rate the
            // swap has already waited; a lower target, a faster display or no vsync sleeps here.
            int fps = rt.time().targetFrameRate() > 0 ? rt.time().targetFrameRate() : 60;
            // At a target of 60, a 60 Hz display passes (60 <= 61) and the swap alone sets the
            // pace; a 144 Hz display does not, nor does 60 Hz at a target of 30. An unknown rate
            // of 0 fails as well, so the loop sleeps.
            bool vsyncPaces = SDL_GL_GetSwapInterval() != 0 && refresh > 0 && refresh <= fps + 1;
            uint32_t ms = pacer.sleepFor(SDL_GetPerformanceCounter(), fps);
            if (!o.unpaced && !vsyncPaces && ms > 0) SDL_Delay(ms);
            // Measured after the sleep, so a frame's time includes the waiting.
            if (o.stats) stats.frame(SDL_GetPerformanceCounter(), renderer.lastFrame());
        }
        if (o.stats) stats.print(stdout);
        // Closed by the player or the game: the picture is the frame it closed on.
        if (!o.screenshot.empty() && !shot) {
            // Drawn again because the last swap has given the finished picture away.
            renderer.render(rt, dw, dh);
            if (!renderer.screenshot(o.screenshot, dw, dh)) code = 1;
        }
        // Only a failed screenshot can have set code by now: the earlier failures have returned,
        // and the session's result is merged below. Keep that order, or this message would blame
        // the picture for a replay's result.
        if (code != 0) std::fprintf(stderr, "rimrush: cannot write %s\n", o.screenshot.c_str());
        // The session is finished even after a failed screenshot, but its result counts only when
        // nothing failed before.
        int replayCode = session.finish(rt);
        if (code == 0) code = replayCode;
    }
    return code;
}

// A recording plays from where it started, at its size and pace.
void withRecording(PlayOptions& p, const Recording& r) {
    // A scene or seed given by the user wins over the recorded one. Size and step are always taken
    // from the recording, because pointer positions and timing depend on them.
    if (p.scene.empty()) p.scene = r.header.scene;
    if (!p.seed) p.seed = r.header.seed;
    p.width = r.header.width;
    p.height = r.header.height;
    p.fixedStep = true;
    if (!r.header.fixedStep)
        std::fprintf(stderr,
                     "rimrush: %s was recorded without --fixed-step; the replay only comes "
                     "close\n",
                     r.path.c_str());
}

}  // namespace

// Exits with 2 for a script that does not load or a replay without a recording, with 1 when SDL
// does not start, and with the start scene's own code when that cannot be resolved. The last check
// comes before SDL starts, so a mistyped scene opens no window.
int runPlay(const PlayOptions& o) {
    std::unique_ptr<ScriptPlayer> script;
    if (!o.script.empty()) {
        try {
            script = std::make_unique<ScriptPlayer>(loadInputScript(o.script));
        } catch (const ScriptError& e) {
            std::fprintf(stderr, "rimrush: --script %s\n", e.what());
            return 2;
        }
    }
    std::optional<Recording> recording;
    // Each script is tried as a recording, so one passed with --script replays too; o.replay only
    // makes it an error when it is none.
    if (script) recording = recordingOf(script->commands(), o.script);
    if (o.replay && !recording) {
        std::fprintf(stderr, "rimrush: replay: %s is no recording (one made with play --record)\n",
                     o.script.c_str());
        return 2;
    }
    // The options are copied because the recording overrides some of them, and this has to happen
    // before the start scene is resolved from p.
    PlayOptions p = o;
    if (recording) withRecording(p, *recording);
    StartScene start = resolveStartScene(p.scene, p.build);
    if (start.error) return startSceneExitCode(start);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "rimrush: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    // Started apart from the rest and its result left unread, so a machine without sound still
    // gets the game.
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    // The script and the recording are lent, not given: both live in this function until the
    // window is gone.
    int code = playInWindow(p, start, script.get(), recording ? &*recording : nullptr);
    SDL_Quit();
    return code;
}

}  // namespace app
