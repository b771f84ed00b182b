#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "app/recording_format.h"

namespace app {

// A recording as a replay needs it: where the session started and from which stored
// values, and the trace the session wrote (beside the file; empty when there is none).
struct Recording {
    std::string path;
    RecordingHeader header;
    std::vector<rim::PrefsEntry> stored;
    std::string trace;
};

// Empty when the script is no recording (has no recording line).
std::optional<Recording> recordingOf(const std::vector<ScriptCommand>& script,
                                     const std::string& path);

// Makes the store hold exactly the recorded values.
void restoreStored(rim::PrefsStore& prefs, const std::vector<rim::PrefsEntry>& stored);

// Where a replay's trace first differs from the recording's, event by event. Fields
// named wall... (wall-clock readings) never count; with `timed` off (a recording that
// stepped by the clock) neither do frames and game times, only the events and their order.
struct TraceParting {
    bool parted = false;
    size_t line = 0;  // the recorded trace's line there (1-based; the replayed one's past its end)
    int64_t frame = -1;              // the frame of that difference
    std::string recorded, replayed;  // the two lines there ("" past a trace's end)
    size_t lines = 0;                // lines compared
    std::string error;               // a trace that cannot be read
};
// Recorded lines after `upToFrame` (a replay stopped early) are left out; -1: none.
TraceParting compareTraces(const std::string& recordedPath, const std::string& replayedPath,
                           bool timed, int64_t upToFrame = -1);

// Says on stderr whether the replay matched; the exit code for it (0 matched, 1 not).
int reportReplay(const TraceParting& result, const std::string& recordingPath);

}  // namespace app
