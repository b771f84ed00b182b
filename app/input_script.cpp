/*
 * Reads an input script into a list of commands, at most one per line, and checks each line fully
 * before anything is played. parseInputScript strips the line end and any # note, splits the rest
 * into words and picks a branch by the first word. The first bad line throws a ScriptError with
 * file and line number, so a caller gets the whole list or nothing. loadInputScript only reads the
 * file and passes its text on.
 */
#include "app/input_script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "app/recording_format.h"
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

bool number(const std::string& s, double& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    // The whole word must be used up, so 1.5s is refused. from_chars also accepts inf and nan,
    // which the last test turns away.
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
        // Files are read in binary, so lines ending in CR LF still carry the CR here.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        // Cutting at the first # also removes the recorder's notes, such as the widget name after
        // a press. Error messages quote the line without them.
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
        std::vector<std::string> w = words(raw);
        if (w.empty()) continue;
        // This throws on every call, so code after a fail can count on the checked condition.
        auto fail = [&](const std::string& expected) {
            throw ScriptError(file + ":" + std::to_string(lineNo) + ": " + expected + ", got \"" +
                              raw + "\"");
        };
        auto num = [&](size_t i, const char* what) {
            double v = 0;
            if (i >= w.size() || !number(w[i], v)) fail(std::string("expected ") + what);
            return v;
        };
        // Positions read as floats straight away, so a recorded one comes back bit for bit.
        auto pixels = [&](size_t i, const char* what) {
            float v = 0;
            // A missing word leaves both pointers null; from_chars then sees an empty range, and
            // the test below reports what was expected.
            const char* b = i < w.size() ? w[i].data() : nullptr;
            const char* e = b ? b + w[i].size() : nullptr;
            auto [p, ec] = std::from_chars(b, e, v);
            if (!b || ec != std::errc() || p != e || !std::isfinite(v))
                fail(std::string("expected ") + what);
            return v;
        };
        auto arity = [&](size_t n, const char* usage) {
            if (w.size() != n) fail(std::string("expected \"") + usage + "\"");
        };
        ScriptCommand c{};
        c.line = lineNo;
        const std::string& verb = w[0];
        if (verb == "wait") {
            arity(2, "wait SECONDS");
            c.kind = ScriptCommand::Kind::Wait;
            c.seconds = num(1, "a number of seconds");
            // A wait of 0 is allowed, unlike a swipe of 0 seconds further down.
            if (c.seconds < 0) fail("expected a number of seconds of 0 or more");
        } else if (verb == "tap") {
            if (w.size() < 2) fail("expected \"tap NAME\"");
            c.kind = ScriptCommand::Kind::Tap;
            // Names may hold spaces: everything after the verb.
            std::string rest = raw.substr(raw.find("tap") + 3);
            rest.erase(0, rest.find_first_not_of(" \t"));
            rest.erase(rest.find_last_not_of(" \t\r") + 1);
            c.name = rest;
        } else if (verb == "press" || verb == "move") {
            arity(3, verb == "press" ? "press X Y" : "move X Y");
            c.kind = verb == "press" ? ScriptCommand::Kind::Press : ScriptCommand::Kind::Move;
            c.x = pixels(1, "an x position in pixels");
            c.y = pixels(2, "a y position in pixels");
        } else if (verb == "release") {
            // One word or three are accepted; two words fail with the usage text. Only the long
            // form carries a position.
            if (w.size() != 1) arity(3, "release [X Y]");
            c.kind = ScriptCommand::Kind::Release;
            if (w.size() == 3) {
                c.at = true;
                c.x = pixels(1, "an x position in pixels");
                c.y = pixels(2, "a y position in pixels");
            }
        } else if (verb == "swipe") {
            arity(3, "swipe DX SECONDS");
            c.kind = ScriptCommand::Kind::Swipe;
            c.dx = static_cast<float>(num(1, "a horizontal distance in pixels"));
            c.seconds = num(2, "a duration in seconds");
            if (c.seconds <= 0) fail("expected a duration above 0 seconds");
        } else if (verb == "key") {
            arity(3, "key NAME down|up");
            c.kind = ScriptCommand::Kind::Key;
            c.name = w[1];
            // Checked here so that a misspelt key stops the load rather than the playback.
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
        } else if (verb == "recording" || verb == "stored") {
            bool header = verb == "recording";
            c.kind = header ? ScriptCommand::Kind::Recording : ScriptCommand::Kind::Stored;
            c.text = raw.substr(raw.find(verb) + verb.size());
            // Only commands count, so notes and blank lines may stand before the recording line. A
            // stored line needs a recording or stored command directly before it; once another
            // command has been read, both kinds are refused.
            bool inHead =
                header ? out.empty()
                       : !out.empty() && (out.back().kind == ScriptCommand::Kind::Recording ||
                                          out.back().kind == ScriptCommand::Kind::Stored);
            if (!inHead)
                fail(header ? "the recording line only as the first command"
                            : "stored lines only right after the recording line");
            std::string why;
            RecordingHeader h;
            rim::PrefsEntry e;
            // Parsed only to check them: the results are dropped, and the command carries the text
            // after the verb to be parsed again by whoever uses it.
            if (header ? !parseRecordingHeader(c.text, h, why) : !parseStoredLine(c.text, e, why))
                fail(why);
        } else {
            fail("expected one of wait, tap, press, move, release, swipe, key, autoplay, quit");
        }
        out.push_back(std::move(c));
    }
    return out;
}

std::vector<ScriptCommand> loadInputScript(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError(path + ": cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    // The path goes along as the file name shown in error messages.
    return parseInputScript(s.str(), path);
}

}  // namespace app
