/*
 * Turns argv into a CommandLine, with CLI11 doing the parsing. Options are bound straight to the
 * fields of one CommandLine, so parsing fills it in place and a flag that is left out keeps the
 * header's default. Validators judge single values while CLI11 parses; combinations of flags are
 * tested by hand once parsing is done. Both report through CLI11's exceptions, so the handlers at
 * the end of parseCommandLine print the message and set the exit code for either kind.
 */
#include "app/command_line.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>

namespace app {

namespace {

namespace fs = std::filesystem;

// The p == end test makes the number span the whole text: "12x" stops at the x and fails.
// std::from_chars skips no leading spaces and takes no plus sign, so " 12" and "+12" fail too, as
// does a number too large for long long.
bool wholeNumber(const std::string& s, long long& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return !s.empty() && ec == std::errc() && p == end;
}

bool finiteNumber(const std::string& s, double& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    // std::from_chars reads "inf" and "nan" as doubles without an error, so isfinite has to refuse
    // them; "1e999" already fails through ec.
    return !s.empty() && ec == std::errc() && p == end && std::isfinite(out);
}

// A whole number within [lo, hi], told apart from text that is no number at all.
CLI::Validator wholeIn(long long lo, long long hi) {
    // CLI11 takes an empty string from a validator as success and other text as the error message.
    // The bounds are captured by value because the validator outlives this call.
    return CLI::Validator(
        [lo, hi](std::string& s) -> std::string {
            long long v = 0;
            if (!wholeNumber(s, v)) return "'" + s + "' is not a whole number";
            // Both ends are allowed: with 64 to 16384, 64 passes and 63 does not.
            if (v < lo || v > hi)
                return "'" + s + "' is out of range (" + std::to_string(lo) + " to " +
                       std::to_string(hi) + ")";
            return {};
        },
        "INT in [" + std::to_string(lo) + " - " + std::to_string(hi) + "]");
}

CLI::Validator positiveSeconds() {
    return CLI::Validator(
        [](std::string& s) -> std::string {
            double v = 0;
            if (!finiteNumber(s, v)) return "'" + s + "' is not a number";
            // Fractions such as 0.5 pass, 0 does not. The -1 that means no limit can therefore
            // come only from leaving the flag out.
            if (v <= 0) return "'" + s + "' must be above 0";
            return {};
        },
        "SECONDS > 0");
}

// A file the program will create: its folder must exist and it must not be a folder.
CLI::Validator newFile() {
    return CLI::Validator(
        [](std::string& s) -> std::string {
            if (s.empty()) return "an empty path";
            // The error_code overloads keep a file system failure from being thrown out of the
            // validator.
            std::error_code ec;
            fs::path p(s);
            if (fs::is_directory(p, ec)) return "'" + s + "' is a folder, not a file";
            fs::path dir = p.parent_path();
            // A bare name such as shot.png has an empty parent path and lands in the current
            // folder, so there is no folder to test.
            if (!dir.empty() && !fs::is_directory(dir, ec))
                return "the folder of '" + s + "' does not exist";
            return {};
        },
        "FILE");
}

// A folder that exists or can be made: no plain file in its place.
CLI::Validator folder() {
    return CLI::Validator(
        [](std::string& s) -> std::string {
            if (s.empty()) return "an empty path";
            std::error_code ec;
            // Walks up through the parents, since a plain file at a higher level also stops the
            // folder from being made. For a/b/c it looks at a/b/c, a/b and a, then ends at the
            // empty path; levels that do not exist yet are passed over.
            for (fs::path p(s); !p.empty(); p = p.parent_path()) {
                if (fs::exists(p, ec) && !fs::is_directory(p, ec))
                    return "'" + p.string() + "' is a file, not a folder";
                // A root such as / is its own parent, so without this break an absolute path would
                // loop forever.
                if (p == p.parent_path()) break;
            }
            return {};
        },
        "DIR");
}

// A scene's name or index: never empty (that would quietly mean the first scene).
CLI::Validator sceneName() {
    return CLI::Validator(
        [](std::string& s) -> std::string { return s.empty() ? "an empty scene name" : ""; },
        "SCENE");
}

// Values that must be checked beyond what their C++ type says.
void checkPrefsValue(const PrefsOptions& p) {
    // The caller runs this for every command; action is empty outside prefs, so those return here.
    if (p.action != "set") return;
    if (p.key.empty()) throw CLI::ValidationError("KEY", "the key is empty");
    if (p.type == "int") {
        long long v = 0;
        if (!wholeNumber(p.value, v) || v < INT32_MIN || v > INT32_MAX)
            throw CLI::ValidationError("VALUE", "'" + p.value + "' is not a 32-bit integer");
    } else if (p.type == "float") {
        double v = 0;
        // The bound is the largest finite float: 1e39 is a valid double but is refused because a
        // float cannot hold it. Values of type text get no check.
        if (!finiteNumber(p.value, v) || std::fabs(v) > 3.4028234663852886e38)
            throw CLI::ValidationError("VALUE", "'" + p.value + "' is not a finite number");
    }
}

// The range is that of uint32_t, 0 to 4294967295. Without the flag the optional stays empty, which
// keeps "no seed given" apart from --seed 0.
void addSeed(CLI::App* app, std::optional<uint32_t>& seed) {
    app->add_option("--seed", seed, "Seed for random numbers")
        ->check(wholeIn(0, static_cast<long long>(UINT32_MAX)));
}

void addVerbose(CLI::App* app, bool& verbose) {
    app->add_flag("--verbose", verbose,
                  "Show the game's own log lines on stderr too (else warnings and errors only)");
}

}  // namespace

std::optional<CommandLine> parseCommandLine(int argc, const char* const* argv, int& exitCode) {
    CommandLine cl;
    CLI::App root{"rimrush: swipe to steer, grow your wheels, smash the finish row"};
    // Zero subcommands must be allowed, because a bare rimrush opens the window just as play does.
    root.require_subcommand(0, 1);
    root.fallthrough(false);
    // A ValidationError's text starts with the name it was given, so a bad stored value prints as
    // "rimrush: VALUE: 'x' is not a 32-bit integer", followed by the hint.
    root.failure_message([](const CLI::App*, const CLI::Error& e) {
        return std::string("rimrush: ") + e.what() + "\nRun with --help for more information.\n";
    });

    auto* play = root.add_subcommand("play", "Open the game in a window (the default)");
    play->add_option("--data-dir", cl.play.dataDir, "Folder for the player's saved data")
        ->check(folder());
    play->add_option("--scene", cl.play.scene, "Scene to start: build-list name or index")
        ->check(sceneName());
    play->add_option("--build", cl.play.build,
                     "Play another build list of the content folder (content/NAME.json)")
        ->check(sceneName());
    play->add_option("--width", cl.play.width, "Window width in pixels")->check(wholeIn(64, 16384));
    play->add_option("--height", cl.play.height, "Window height in pixels")
        ->check(wholeIn(64, 16384));
    // The range starts at 1, so the default of -1, run until closed, cannot be typed in. The bound
    // is built from int64_t because shifting a plain int by 40 would overflow it.
    play->add_option("--frames", cl.play.frames, "Quit after N frames")
        ->check(wholeIn(1, int64_t{1} << 40));
    play->add_option("--screenshot", cl.play.screenshot, "Write the last frame to this PNG file")
        ->check(newFile());
    play->add_flag("--autoplay", cl.play.autoplay, "Let the built-in driver play");
    play->add_flag("--fixed-step", cl.play.fixedStep,
                   "Step 1/60 s per frame, however long frames take (recordings, screenshots)");
    play->add_flag(
        "--watch", cl.play.watch,
        "Reload the running scene in place when its scene, prefab or asset files change");
    play->add_flag("--inspector", cl.play.inspector, "Open the inspector (F1) from the start");
    play->add_option("--inspect", cl.play.inspect,
                     "Open the inspector with this object selected (its name)");
    play->add_flag("--fullscreen", cl.play.fullscreen,
                   "Start full screen on the window's display (F11 switches back and forth)");
    addSeed(play, cl.play.seed);
    play->add_option("--script", cl.play.script, "Scripted input file")->check(CLI::ExistingFile);
    addVerbose(play, cl.play.verbose);
    play->add_flag("--stats", cl.play.stats,
                   "Print frames per second, triangles and draw calls per frame at the end");
    play->add_flag("--unpaced", cl.play.unpaced, "Draw as fast as possible (no vsync, no pacing)");
    // Left out, msaa keeps its default of -1, which this list refuses as input, so the window code
    // can tell "not asked" from 0.
    play->add_option("--msaa", cl.play.msaa,
                     "Multisamples per pixel, where offered (0: none; default 4 on a GPU, none "
                     "with software GL)")
        ->check(CLI::IsMember({0, 2, 4, 8}));
    play->add_option("--record", cl.play.record,
                     "Write every input to FILE, a script that replays the session exactly "
                     "(steps 1/60 s a frame unless --no-fixed-step)")
        ->check(newFile());
    play->add_flag("--no-fixed-step", cl.play.clockStep,
                   "With --record: step by the clock (the replay then only comes close)");

    auto* replay = root.add_subcommand("replay", "Show a recording in the window");
    // Held apart from cl.play.script until parsing has succeeded and replay is known to be the
    // command.
    std::string replayFile;
    replay->add_option("FILE", replayFile, "A recording made with play --record")
        ->required()
        ->check(CLI::ExistingFile);
    // Replay shares the play options, so this fills the same field as play --data-dir. Only one of
    // the two subcommands can be given, so they never compete for it.
    replay
        ->add_option("--data-dir", cl.play.dataDir,
                     "Folder whose stored values the replay may overwrite (else none is "
                     "touched)")
        ->check(folder());
    addVerbose(replay, cl.play.verbose);

    auto* run = root.add_subcommand("run", "Run the game without a window");
    bool headless = false;
    run->add_flag("--headless", headless, "No window (the only mode of run; required)");
    run->add_option("--data-dir", cl.run.dataDir, "Folder for the player's saved data")
        ->check(folder());
    run->add_option("--scene", cl.run.scene, "Scene to start: build-list name or index")
        ->check(sceneName());
    run->add_option("--build", cl.run.build,
                    "Play another build list of the content folder (content/NAME.json)")
        ->check(sceneName());
    run->add_option("--levels", cl.run.levels, "Stop after N finished levels")
        ->check(wholeIn(1, 1000000));
    run->add_flag("--autoplay", cl.run.autoplay, "Let the built-in driver play");
    run->add_flag("--random-swipes", cl.run.randomSwipes,
                  "Mix random swipes into the driver's steering (soak runs)");
    run->add_option("--script", cl.run.script, "Scripted input file")->check(CLI::ExistingFile);
    run->add_option("--trace", cl.run.trace, "Write what the game did as JSON lines")
        ->check(newFile());
    run->add_flag("--no-trace-wiring", cl.run.noTraceWiring,
                  "Leave event raises, listener replies and ActionList calls out of the trace");
    addSeed(run, cl.run.seed);
    run->add_option("--max-seconds", cl.run.maxSeconds, "Stop after T seconds of game time")
        ->check(positiveSeconds());
    run->add_flag("--stats", cl.run.stats, "Print frame statistics at the end");
    addVerbose(run, cl.run.verbose);

    auto* prefs = root.add_subcommand("prefs", "Inspect and edit the player's stored values");
    prefs->add_option("--data-dir", cl.prefs.dataDir, "Folder for the player's saved data")
        ->check(folder());
    // Zero actions pass here so that the test after parsing can name the possible actions in its
    // own message.
    prefs->require_subcommand(0, 1);
    // --data-dir may also follow the action.
    prefs->fallthrough();
    // The actions are added after fallthrough() because a CLI11 subcommand copies that setting
    // from its parent when it is created. Added earlier, they would refuse `prefs list --data-dir
    // D`.
    prefs->add_subcommand("list", "List every key with its type and value");
    auto* get = prefs->add_subcommand("get", "Print one value");
    get->add_option("KEY", cl.prefs.key)->required();
    auto* set = prefs->add_subcommand("set", "Store one value");
    // get, set and delete all write cl.prefs.key, which works because at most one action is
    // accepted.
    set->add_option("KEY", cl.prefs.key)->required();
    set->add_option("TYPE", cl.prefs.type)
        ->required()
        ->check(CLI::IsMember({"int", "float", "text"}));
    set->add_option("VALUE", cl.prefs.value)->required();
    auto* del = prefs->add_subcommand("delete", "Delete one key");
    del->add_option("KEY", cl.prefs.key)->required();
    prefs->add_subcommand("clear", "Delete every key");

    auto* types = root.add_subcommand("types", "List the component and asset types");
    auto* check = root.add_subcommand("check", "Validate scene, prefab and asset files");
    check->add_option("FILE", cl.check.files, "Files to check");
    check->add_flag("--strict", cl.check.strict,
                    "Count warnings (wiring that can do nothing) as faults");
    check->add_option("--usages", cl.check.usages,
                      "List every file and JSON location that refers to this asset");
    check->add_flag("--unused", cl.check.unused,
                    "List the assets under content/ nothing refers to");

    try {
        root.parse(argc, argv);
        // Checked here rather than with required(), so an unknown flag is named first.
        if (*run && !headless)
            throw CLI::ValidationError("--headless",
                                       "run needs it (for a window use `rimrush play`)");
        if (*prefs) {
            // Without arguments get_subcommands() gives the subcommands that were parsed, here one
            // at most, so the loop either sets the action once or leaves it empty.
            for (auto* sub : prefs->get_subcommands()) cl.prefs.action = sub->get_name();
            if (cl.prefs.action.empty())
                throw CLI::ValidationError("prefs",
                                           "needs an action: list, get, set, delete or clear");
        }
        checkPrefsValue(cl.prefs);
        // With nothing to look at, check is refused: --strict alone is an error, while --unused
        // alone is enough.
        if (*check && cl.check.files.empty() && cl.check.usages.empty() && !cl.check.unused)
            throw CLI::RequiredError("FILE (or --usages ASSET, or --unused)");
        if (cl.play.clockStep && cl.play.record.empty())
            throw CLI::ValidationError("--no-fixed-step", "only with --record");
        if (cl.play.clockStep && cl.play.fixedStep)
            throw CLI::ValidationError("--no-fixed-step", "cannot go with --fixed-step");
        // A recording steps 1/60 s a frame by default so that its replay can match it exactly;
        // --no-fixed-step leaves fixedStep false.
        if (!cl.play.record.empty() && !cl.play.clockStep) cl.play.fixedStep = true;
        if (*replay) {
            // A replay is play with a scripted input file. The replay flag marks that the script
            // must be a recording, and the command below comes out as Play.
            cl.play.script = replayFile;
            cl.play.replay = true;
        }
    } catch (const CLI::CallForHelp& e) {
        // CLI11's help exceptions are ParseErrors too, so they must be caught before the general
        // handler, or --help would end with code 2. root.exit prints the help and returns 0.
        exitCode = root.exit(e);
        return std::nullopt;
    } catch (const CLI::CallForAllHelp& e) {
        exitCode = root.exit(e);
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        // Called for the message it prints; CLI11's own code for the error is dropped in favour of
        // one fixed value.
        root.exit(e);
        exitCode = 2;
        return std::nullopt;
    }

    // An App converts to true when it was parsed. Play, replay and no subcommand at all fall
    // through to the last branch.
    if (*run)
        cl.command = Command::Run;
    else if (*prefs)
        cl.command = Command::Prefs;
    else if (*types)
        cl.command = Command::Types;
    else if (*check)
        cl.command = Command::Check;
    else
        cl.command = Command::Play;
    exitCode = 0;
    return cl;
}

}  // namespace app
