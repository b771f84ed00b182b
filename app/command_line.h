#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct PlayOptions {
    std::string dataDir;
    std::string scene;  // build-list name or index; empty: scene 0
    std::string build;  // another build list of the content folder; empty: build.json
    int width = 540;
    int height = 960;
    int64_t frames = -1;  // quit after this many frames; -1: run until closed
    std::string screenshot;
    bool autoplay = false;
    bool fixedStep = false;   // 1/60 s per frame whatever the clock says
    bool watch = false;       // reload the scene when its files change on disk
    bool inspector = false;   // open the inspector (F1) from the first frame
    std::string inspect;      // with the inspector: the object selected at the start
    bool fullscreen = false;  // desktop full screen from the start; F11 switches
    std::optional<uint32_t> seed;
    std::string script;
    bool verbose = false;    // the game's own log lines on stderr too
    std::string record;      // write every input here, as a script that replays the session
    bool clockStep = false;  // --no-fixed-step: a recording steps by the clock
    bool replay = false;     // `rimrush replay FILE`: the script must be a recording
    bool stats = false;      // frame rate, triangles and draw calls on stdout at the end
    bool unpaced = false;    // no vsync and no frame pacer: as fast as it draws
    int msaa = -1;           // multisamples asked of the window (0: none; -1: 4 on a GPU)
};

struct RunOptions {
    std::string dataDir;
    std::string scene;
    std::string build;
    int levels = -1;  // stop after this many finished levels; -1: no limit
    bool autoplay = false;
    bool randomSwipes = false;
    std::string script;
    std::string trace;
    bool noTraceWiring = false;  // leave events and ActionList calls out of the trace
    std::optional<uint32_t> seed;
    double maxSeconds = -1;  // game seconds; -1: no limit
    bool stats = false;
    bool verbose = false;
};

struct PrefsOptions {
    std::string dataDir;
    std::string action;  // list, get, set, delete, clear
    std::string key;
    std::string type;  // int, float, text
    std::string value;
};

struct CheckOptions {
    std::vector<std::string> files;
    std::string usages;   // --usages ASSET: where it is referred to
    bool unused = false;  // --unused: assets nothing refers to
    bool strict = false;  // --strict: warnings count as faults
};

enum class Command { Play, Run, Prefs, Types, Check };

struct CommandLine {
    Command command = Command::Play;
    PlayOptions play;
    RunOptions run;
    PrefsOptions prefs;
    CheckOptions check;
};

// Parses argv. On a bad flag or value prints what was wrong to stderr and gives
// `exitCode` 2 (0 for --help); nothing has been touched then.
std::optional<CommandLine> parseCommandLine(int argc, const char* const* argv, int& exitCode);

}  // namespace app
