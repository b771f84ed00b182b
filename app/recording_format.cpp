/*
 * Writes and reads the text lines that make up a recording's header and its stored preference
 * values. Each format function puts a leading word, "recording" or "stored", before the fields,
 * and the matching parse function expects the rest of the line without it. Parsers return false
 * with a message in error, and may by then have filled part of their output, so callers must not
 * use it after a failure.
 */
#include "app/recording_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

namespace {

std::string jsonString(const std::string& s) {
    // Invalid UTF-8 is replaced instead of throwing, so odd bytes in a stored value do not stop a
    // recording.
    std::string out =
        nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string safe;
    safe.reserve(out.size());
    for (char c : out) safe += c == '#' ? std::string("\\u0023") : std::string(1, c);
    return safe;
}

// Reads one JSON string from the front of `s`, leaving the rest in `s`.
bool takeJsonString(std::string_view& s, std::string& out) {
    size_t start = s.find_first_not_of(" \t");
    if (start == std::string_view::npos || s[start] != '"') return false;
    size_t i = start + 1;
    for (; i < s.size(); ++i) {
        // A backslash takes the next character with it, so in "a\"b" the inner quote does not end
        // the string.
        if (s[i] == '\\') {
            ++i;
            continue;
        }
        if (s[i] == '"') break;
    }
    // Also catches a string that ends in a lone backslash, where i has run past the end.
    if (i >= s.size()) return false;
    try {
        out = nlohmann::json::parse(s.substr(start, i - start + 1)).get<std::string>();
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    // The input is cut only on success; after a failure s is as it was.
    s.remove_prefix(i + 1);
    return true;
}

std::string_view trimmed(std::string_view s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string_view::npos) return {};
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// The entire text has to be one number within T's range: "", "+5" and "12x" all fail. The last
// still leaves 12 in out.
template <class T>
bool wholeNumber(std::string_view s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

std::string formatRecordingHeader(const RecordingHeader& h) {
    return "recording version=" + h.version + " seed=" + std::to_string(h.seed) +
           " scene=" + (h.scene.empty() ? std::string("0") : h.scene) +
           " size=" + std::to_string(h.width) + "x" + std::to_string(h.height) +
           " step=" + (h.fixedStep ? "fixed" : "clock");
}

// Fields may come in any order, and of a repeated one the last counts. An unknown key is an error,
// so a misspelt field is not silently lost.
bool parseRecordingHeader(std::string_view rest, RecordingHeader& h, std::string& error) {
    std::istringstream in{std::string(rest)};
    std::string word;
    bool seed = false, size = false, step = false, scene = false;
    while (in >> word) {
        size_t eq = word.find('=');
        std::string key = word.substr(0, eq);
        std::string value = eq == std::string::npos ? std::string() : word.substr(eq + 1);
        if (eq == std::string::npos || value.empty()) {
            error = "expected KEY=VALUE, got \"" + word + "\"";
            return false;
        }
        if (key == "version") {
            h.version = value;
        } else if (key == "seed") {
            if (!wholeNumber(value, h.seed)) {
                error = "seed=" + value + " is not a 32-bit whole number";
                return false;
            }
            seed = true;
        } else if (key == "scene") {
            h.scene = value;
            scene = true;
        } else if (key == "size") {
            size_t x = value.find('x');
            // For 1280x720 the split gives 1280 and 720. In 1280x720x2 the second part is 720x2,
            // which is no whole number and fails.
            if (x == std::string::npos || !wholeNumber(value.substr(0, x), h.width) ||
                !wholeNumber(value.substr(x + 1), h.height) || h.width <= 0 || h.height <= 0) {
                error = "size=" + value + " is not WIDTHxHEIGHT in pixels";
                return false;
            }
            size = true;
        } else if (key == "step") {
            if (value != "fixed" && value != "clock") {
                error = "step=" + value + " is neither fixed nor clock";
                return false;
            }
            h.fixedStep = value == "fixed";
            step = true;
        } else {
            error = "unknown field \"" + key + "\"";
            return false;
        }
    }
    // The version is not demanded, since nothing in the parsing depends on it.
    if (!seed || !size || !step || !scene) {
        error = "the header needs seed=, scene=, size= and step=";
        return false;
    }
    return true;
}

std::string formatStoredLine(const rim::PrefsEntry& e) {
    std::string value = e.type == rim::PrefsType::Text ? jsonString(e.valueText) : e.valueText;
    return "stored " + std::string(rim::prefsTypeName(e.type)) + " " + jsonString(e.key) + " " +
           value;
}

bool parseStoredLine(std::string_view rest, rim::PrefsEntry& e, std::string& error) {
    rest = trimmed(rest);
    size_t sp = rest.find_first_of(" \t");
    std::string_view type = rest.substr(0, sp);
    if (type == "int")
        e.type = rim::PrefsType::Int;
    else if (type == "float")
        e.type = rim::PrefsType::Float;
    else if (type == "text")
        e.type = rim::PrefsType::Text;
    else {
        error = "expected \"stored int|float|text \\\"KEY\\\" VALUE\"";
        return false;
    }
    // A line with the type alone leaves nothing here, and the missing key is reported next.
    rest = sp == std::string_view::npos ? std::string_view() : rest.substr(sp);
    if (!takeJsonString(rest, e.key)) {
        error = "expected the key as a quoted string";
        return false;
    }
    rest = trimmed(rest);
    if (e.type == rim::PrefsType::Text) {
        if (!takeJsonString(rest, e.valueText) || !trimmed(rest).empty()) {
            error = "expected the text as a quoted string";
            return false;
        }
        return true;
    }
    // The text itself is kept and the number below is parsed only as a check, so 0.10 stays "0.10"
    // rather than being reformatted.
    e.valueText = std::string(rest);
    if (e.type == rim::PrefsType::Int) {
        int32_t v = 0;
        if (!wholeNumber(rest, v)) {
            error = "expected a 32-bit integer";
            return false;
        }
        return true;
    }
    float f = 0;
    auto [p, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), f);
    if (rest.empty() || ec != std::errc() || p != rest.data() + rest.size()) {
        error = "expected a number";
        return false;
    }
    return true;
}

std::string formatSeconds(double seconds) {
    char buf[64];
    // 1.5 prints as 1.500000 and is cut to 1.5; 100 prints as 100.000000 and ends as 100, because
    // stripping zeros stops at the point.
    std::snprintf(buf, sizeof buf, "%.6f", seconds);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

std::string traceBeside(const std::string& recordingPath) {
    return recordingPath + ".trace";
}

}  // namespace app
