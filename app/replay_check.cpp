/*
 * Gathers what a replay needs from a parsed recording script, puts the recorded stored values
 * back, and finds the first difference between two trace files. recordingOf comes first and gives
 * the header, stored values and trace path; compareTraces reads both traces into memory and pairs
 * their lines by position; reportReplay turns the result into a stderr message and an exit code.
 * Lines are compared as parsed JSON, so field order and spacing make no difference.
 */
#include "app/replay_check.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace app {

namespace {

using nlohmann::json;

// A script driving the recorded session notes its own troubles in the log ("script line
// 9: tap ...: skipped"); that is the driver talking, not the game, and a replay has no
// such driver.
bool driverNote(const std::string& line) {
    // The test is on the raw text, so it relies on the trace being written without spaces around
    // the colons.
    return line.find("\"event\":\"log\"") != std::string::npos &&
           line.find("\"text\":\"script line ") != std::string::npos;
}

// `number` is the line's place in the file, counted over skipped lines too, so a report points at
// the right line in an editor.
struct Line {
    size_t number;
    std::string text;
};

bool readLines(const std::string& path, std::vector<Line>& lines) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string line;
    for (size_t n = 1; std::getline(in, line); ++n)
        if (!line.empty() && !driverNote(line)) lines.push_back({n, line});
    return true;
}

// The line as compared: without the fields that may differ between two faithful runs.
json comparable(const std::string& line, bool timed) {
    // With exceptions off, a broken line parses to a discarded value, which is no object; it is
    // then compared as plain text.
    json j = json::parse(line, nullptr, false);
    if (!j.is_object()) return json(line);
    for (auto it = j.begin(); it != j.end();) {
        // rfind with position 0 can match only at the start, so this is a prefix test.
        bool wall = it.key().rfind("wall", 0) == 0;
        bool clock = !timed && (it.key() == "frame" || it.key() == "time");
        it = wall || clock ? j.erase(it) : std::next(it);
    }
    return j;
}

// Gives -1 for a line that is no JSON object or has no whole-number frame. compareTraces counts on
// that: such a line is never cut by the frame limit and never decides the reported frame when the
// other line has one.
int64_t frameOf(const std::string& line) {
    json j = json::parse(line, nullptr, false);
    if (j.is_object() && j.contains("frame") && j["frame"].is_number_integer())
        return j["frame"].get<int64_t>();
    return -1;
}

}  // namespace

std::optional<Recording> recordingOf(const std::vector<ScriptCommand>& script,
                                     const std::string& path) {
    // Only the first command decides, so a recording line further down does not make a script a
    // recording.
    if (script.empty() || script[0].kind != ScriptCommand::Kind::Recording) return std::nullopt;
    Recording r;
    r.path = path;
    std::string why;
    parseRecordingHeader(script[0].text, r.header, why);  // checked when the file was read
    for (const ScriptCommand& c : script) {
        if (c.kind != ScriptCommand::Kind::Stored) continue;
        rim::PrefsEntry e;
        if (parseStoredLine(c.text, e, why)) r.stored.push_back(std::move(e));
    }
    std::error_code ec;
    // The error_code overload keeps a missing trace from throwing; `trace` then stays empty, which
    // ReplaySession::finish takes as nothing to check against.
    if (std::filesystem::is_regular_file(traceBeside(path), ec)) r.trace = traceBeside(path);
    return r;
}

void restoreStored(rim::PrefsStore& prefs, const std::vector<rim::PrefsEntry>& stored) {
    // Clearing first keeps values the recording does not mention from leaking into the replay.
    prefs.deleteAll();
    for (const rim::PrefsEntry& e : stored) {
        switch (e.type) {
            case rim::PrefsType::Int:
                prefs.setInt(e.key, static_cast<int32_t>(std::stol(e.valueText)));
                break;
            case rim::PrefsType::Float:
                prefs.setFloat(e.key, std::stof(e.valueText));
                break;
            case rim::PrefsType::Text:
                prefs.setString(e.key, e.valueText);
                break;
        }
    }
}

TraceParting compareTraces(const std::string& recordedPath, const std::string& replayedPath,
                           bool timed, int64_t upToFrame) {
    TraceParting r;
    std::vector<Line> a, b;
    if (!readLines(recordedPath, a)) {
        r.error = recordedPath + " cannot be read";
        return r;
    }
    if (!readLines(replayedPath, b)) {
        r.error = replayedPath + " cannot be read";
        return r;
    }
    // Only the recorded side is cut: a replay stopped at frame 100 is not blamed for recorded
    // lines of frame 101 on. Without `timed` the frame numbers of the two runs need not agree, so
    // nothing is cut.
    if (upToFrame >= 0 && timed)
        std::erase_if(a, [&](const Line& l) { return frameOf(l.text) > upToFrame; });
    // The longer length is used so that a trace ending early counts as a difference: with 10
    // recorded and 8 replayed lines that otherwise agree, they part at i = 8.
    size_t n = std::max(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const std::string* ra = i < a.size() ? &a[i].text : nullptr;
        const std::string* rb = i < b.size() ? &b[i].text : nullptr;
        if (ra && rb && comparable(*ra, timed) == comparable(*rb, timed)) continue;
        r.parted = true;
        r.line = i < a.size() ? a[i].number : b[i].number;
        r.recorded = ra ? *ra : "";
        r.replayed = rb ? *rb : "";
        int64_t fa = ra ? frameOf(*ra) : -1, fb = rb ? frameOf(*rb) : -1;
        // The earlier of the two frames, ignoring an unknown one: 40 and 38 give 38, 40 and -1
        // give 40.
        r.frame = fa < 0 ? fb : fb < 0 ? fa : std::min(fa, fb);
        r.lines = i + 1;
        return r;
    }
    r.lines = n;
    return r;
}

int reportReplay(const TraceParting& r, const std::string& recordingPath) {
    if (!r.error.empty()) {
        std::fprintf(stderr, "rimrush: replay of %s not checked: %s\n", recordingPath.c_str(),
                     r.error.c_str());
        return 1;
    }
    if (!r.parted) {
        std::fprintf(stderr, "rimrush: the replay matches the recording %s (%zu trace lines)\n",
                     recordingPath.c_str(), r.lines);
        return 0;
    }
    // readLines drops empty lines, so an empty text here can only mean that this trace had already
    // ended.
    std::fprintf(stderr,
                 "rimrush: the replay parts from the recording %s at frame %lld (trace line "
                 "%zu)\n  recorded: %s\n  replayed: %s\n",
                 recordingPath.c_str(), static_cast<long long>(r.frame), r.line,
                 r.recorded.empty() ? "(the recorded trace ends here)" : r.recorded.c_str(),
                 r.replayed.empty() ? "(the replayed trace ends here)" : r.replayed.c_str());
    return 1;
}

}  // namespace app
