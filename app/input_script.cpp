/*
 * Reads an input script line by line into a list of commands, checking every argument on the way.
 * Each line loses its line ending and comment, is split into words, and is then handled by the
 * branch for its first word. The first bad line throws ScriptError, so a caller gets either the
 * full list or nothing. Commands keep the order of the file and their line number.
 */
#include "app/input_script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/input/key.h"

namespace app {

namespace {

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// Accepts a string only if all of it is one finite number: "12px" stops before its end, "1e400" is
// out of range, and "inf" parses but fails isfinite. A leading "+" is refused by from_chars.
bool number(const std::string& s, double& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end && std::isfinite(out);
}

}  // namespace

std::vector<ScriptCommand> parseInputScript(const std::string& text, const std::string& file) {
    std::vector<ScriptCommand> out;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        // The cut comes before any parsing, so a tap name cannot contain '#', and error messages
        // quote the line without its comment.
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
        std::vector<std::string> w = words(raw);
        if (w.empty()) continue;
        // Always throws, so the checks below need no return after it; num() and arity() rely on
        // that too.
        auto fail = [&](const std::string& expected) {
            throw ScriptError(file + ":" + std::to_string(lineNo) + ": " + expected + ", got \"" +
                              raw + "\"");
        };
        auto num = [&](size_t i, const char* what) {
            double v = 0;
            // A missing word and a malformed one get the same message; the index test must come
            // first to keep w[i] in range.
            if (i >= w.size() || !number(w[i], v)) fail(std::string("expected ") + what);
            return v;
        };
        auto arity = [&](size_t n, const char* usage) {
            if (w.size() != n) fail(std::string("expected \"") + usage + "\"");
        };
        // The braces matter because kind has no default of its own; each branch below then sets it
        // or throws.
        ScriptCommand c{};
        c.line = lineNo;
        const std::string& verb = w[0];
        if (verb == "wait") {
            arity(2, "wait SECONDS");
            c.kind = ScriptCommand::Kind::Wait;
            c.seconds = num(1, "a number of seconds");
            if (c.seconds < 0) fail("expected a number of seconds of 0 or more");
        } else if (verb == "tap") {
            if (w.size() < 2) fail("expected \"tap NAME\"");
            c.kind = ScriptCommand::Kind::Tap;
            // Names may hold spaces: everything after the verb.
            std::string rest = raw.substr(raw.find("tap") + 3);
            // For "  tap Play Now  " the text after the verb is " Play Now  " and the trims leave
            // "Play Now", with inner spaces kept. The size check above guarantees a non-blank
            // character, so both searches find one.
            rest.erase(0, rest.find_first_not_of(" \t"));
            rest.erase(rest.find_last_not_of(" \t\r") + 1);
            c.name = rest;
        } else if (verb == "press" || verb == "move") {
            arity(3, verb == "press" ? "press X Y" : "move X Y");
            c.kind = verb == "press" ? ScriptCommand::Kind::Press : ScriptCommand::Kind::Move;
            c.x = static_cast<float>(num(1, "an x position in pixels"));
            c.y = static_cast<float>(num(2, "a y position in pixels"));
        } else if (verb == "release") {
            arity(1, "release");
            c.kind = ScriptCommand::Kind::Release;
        } else if (verb == "swipe") {
            arity(3, "swipe DX SECONDS");
            c.kind = ScriptCommand::Kind::Swipe;
            c.dx = static_cast<float>(num(1, "a horizontal distance in pixels"));
            c.seconds = num(2, "a duration in seconds");
            // Unlike wait, which allows 0, a swipe needs some duration; dx may be negative.
            if (c.seconds <= 0) fail("expected a duration above 0 seconds");
        } else if (verb == "key") {
            arity(3, "key NAME down|up");
            c.kind = ScriptCommand::Kind::Key;
            c.name = w[1];
            // Unknown names map to Key::None and are refused here, while the line number is still
            // at hand.
            if (rim::keyFromName(c.name) == rim::Key::None)
                fail("expected a key name such as Space, A, LeftArrow or Return");
            if (w[2] != "down" && w[2] != "up") fail("expected \"down\" or \"up\"");
            c.on = w[2] == "down";
        } else if (verb == "autoplay") {
            arity(2, "autoplay on|off");
            if (w[1] != "on" && w[1] != "off") fail("expected \"on\" or \"off\"");
            c.kind = ScriptCommand::Kind::Autoplay;
            c.on = w[1] == "on";
        } else if (verb == "quit") {
            arity(1, "quit");
            c.kind = ScriptCommand::Kind::Quit;
        } else {
            fail("expected one of wait, tap, press, move, release, swipe, key, autoplay, quit");
        }
        out.push_back(std::move(c));
    }
    return out;
}

std::vector<ScriptCommand> loadInputScript(const std::string& path) {
    // Binary mode leaves any '\r' in place for the parser to strip. The path doubles as the file
    // name in parse errors, and an empty file yields an empty list.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError(path + ": cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    return parseInputScript(s.str(), path);
}

}  // namespace app
