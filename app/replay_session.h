#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/input_recorder.h"
#include "app/level_reporter.h"
#include "app/replay_check.h"

namespace rim {
class Runtime;
}

namespace app {

class TraceWriter;
class WiringTrace;

// What recording a session or replaying one adds to a run, around its frame loop: the
// stored values a replay starts from, the trace a recording keeps beside it (or a replay
// writes to compare), and the check of the replay at the end.
class ReplaySession {
public:
    // `replay`: the recording being replayed, if any. `record`: where to record, if
    // anywhere. `ownTrace`: a trace file the run writes itself (the replay compares it).
    ReplaySession(const Recording* replay, std::string record, std::string ownTrace = {});
    ~ReplaySession();

    // After the engine is installed, before the first scene loads. False (said on
    // stderr) when a file cannot be written.
    bool open(rim::Runtime& rt, const RecordingHeader& header);
    // The trace this run writes, if any (installed and attached by open()).
    std::shared_ptr<TraceWriter> trace() const { return trace_; }
    void started(rim::Runtime& rt);
    void beforeStep(rim::Runtime& rt, float frameTime);
    void afterStep(rim::Runtime& rt);
    // After the last frame: the exit code of the replay's check (0 when nothing parted).
    // A replay stopped early is checked as far as it went.
    int finish(const rim::Runtime& rt);

private:
    const Recording* replay_;
    std::string record_, tracePath_;
    bool tempTrace_ = false;
    bool writesTrace_ = false;
    std::unique_ptr<InputRecorder> recorder_;
    std::unique_ptr<LevelReporter> levels_;  // a recorded session's level lines
    std::shared_ptr<TraceWriter> trace_;
    std::unique_ptr<WiringTrace> wiring_;
    bool finished_ = false;
};

}  // namespace app
