#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace app {

// One line of a scripted-input file.
struct ScriptCommand {
    enum class Kind {
        Wait,
        Tap,
        Press,
        Move,
        Release,
        Swipe,
        Key,
        Autoplay,
        Quit,
        Recording,  // a recording's header: first, and only there
        Stored,     // a value the recorded session started from: right after the header
    };
    Kind kind;
    int line = 0;
    double seconds = 0;  // wait, swipe
    float x = 0, y = 0;  // press, move, release (pixels, bottom-left origin)
    bool at = false;     // release: at x, y rather than where the pointer is
    float dx = 0;        // swipe (pixels, + to the right)
    std::string name;    // tap (widget or object name), key (key name)
    bool on = false;     // key down / autoplay on
    std::string text;    // recording, stored: the line after the verb
};

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses the whole file up front, so a bad line stops the run before it starts:
// "FILE:LINE: expected ...". `#` starts a comment; blank lines are skipped.
std::vector<ScriptCommand> parseInputScript(const std::string& text, const std::string& file);
std::vector<ScriptCommand> loadInputScript(const std::string& path);

}  // namespace app
