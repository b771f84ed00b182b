#include "app/command_line.h"

#include <cmath>
#include <iostream>

#include <CLI/CLI.hpp>

namespace app {

namespace {

// Values that must be checked beyond what their C++ type says.
void checkPrefsValue(const PrefsOptions& p) {
    if (p.action != "set") return;
    if (p.type == "int") {
        size_t used = 0;
        long long v = 0;
        try {
            v = std::stoll(p.value, &used, 10);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used != p.value.size() || p.value.empty() || v < INT32_MIN || v > INT32_MAX)
            throw CLI::ValidationError("VALUE", "'" + p.value + "' is not a 32-bit integer");
    } else if (p.type == "float") {
        size_t used = 0;
        float v = 0;
        try {
            v = std::stof(p.value, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used != p.value.size() || p.value.empty() || !std::isfinite(v))
            throw CLI::ValidationError("VALUE", "'" + p.value + "' is not a finite number");
    }
}

}  // namespace

std::optional<CommandLine> parseCommandLine(int argc, const char* const* argv, int& exitCode) {
    CommandLine cl;
    CLI::App root{"rimrush: swipe to steer, grow your wheels, smash the finish row"};
    root.require_subcommand(0, 1);
    root.fallthrough(false);

    auto* play = root.add_subcommand("play", "Open the game in a window (the default)");
    play->add_option("--data-dir", cl.play.dataDir, "Folder for the player's saved data");
    play->add_option("--scene", cl.play.scene, "Scene to start: build-list name or index");
    play->add_option("--width", cl.play.width, "Window width in pixels")->check(CLI::Range(64, 16384));
    play->add_option("--height", cl.play.height, "Window height in pixels")
        ->check(CLI::Range(64, 16384));
    play->add_option("--frames", cl.play.frames, "Quit after N frames")
        ->check(CLI::Range(int64_t{1}, int64_t{1} << 40));
    play->add_option("--screenshot", cl.play.screenshot, "Write the last frame to this PNG file");
    play->add_option("--seed", cl.play.seed, "Seed for random numbers");

    auto* run = root.add_subcommand("run", "Run the game without a window");
    bool headless = false;
    run->add_flag("--headless", headless, "No window (the only mode of run)")->required();
    run->add_option("--data-dir", cl.run.dataDir, "Folder for the player's saved data");
    run->add_option("--scene", cl.run.scene, "Scene to start: build-list name or index");
    run->add_option("--levels", cl.run.levels, "Stop after N finished levels")
        ->check(CLI::Range(1, 1000000));
    run->add_flag("--autoplay", cl.run.autoplay, "Let the built-in driver play");
    run->add_option("--script", cl.run.script, "Scripted input file")->check(CLI::ExistingFile);
    run->add_option("--trace", cl.run.trace, "Write what the game did as JSON lines");
    run->add_option("--seed", cl.run.seed, "Seed for random numbers");
    run->add_option("--max-seconds", cl.run.maxSeconds, "Stop after T seconds of game time")
        ->check(CLI::PositiveNumber);
    run->add_flag("--stats", cl.run.stats, "Print frame statistics at the end");

    auto* prefs = root.add_subcommand("prefs", "Inspect and edit the player's stored values");
    prefs->add_option("--data-dir", cl.prefs.dataDir, "Folder for the player's saved data");
    prefs->require_subcommand(1);
    prefs->add_subcommand("list", "List every key with its type and value");
    auto* get = prefs->add_subcommand("get", "Print one value");
    get->add_option("KEY", cl.prefs.key)->required();
    auto* set = prefs->add_subcommand("set", "Store one value");
    set->add_option("KEY", cl.prefs.key)->required();
    set->add_option("TYPE", cl.prefs.type)->required()->check(CLI::IsMember({"int", "float", "text"}));
    set->add_option("VALUE", cl.prefs.value)->required();
    auto* del = prefs->add_subcommand("delete", "Delete one key");
    del->add_option("KEY", cl.prefs.key)->required();
    prefs->add_subcommand("clear", "Delete every key");

    auto* types = root.add_subcommand("types", "List the component and asset types");
    auto* check = root.add_subcommand("check", "Validate scene, prefab and asset files");
    check->add_option("FILE", cl.check.files, "Files to check")->required();

    try {
        root.parse(argc, argv);
        if (*prefs)
            for (auto* sub : prefs->get_subcommands()) cl.prefs.action = sub->get_name();
        checkPrefsValue(cl.prefs);
    } catch (const CLI::CallForHelp& e) {
        exitCode = root.exit(e);
        return std::nullopt;
    } catch (const CLI::CallForAllHelp& e) {
        exitCode = root.exit(e);
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        root.exit(e);
        exitCode = 2;
        return std::nullopt;
    }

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
