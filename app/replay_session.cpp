/*
 * Wraps a run's frame loop with recording, replay checking and trace writing. The constructor
 * settles which trace file is used, open() restores stored values and creates the writers, the
 * step hooks pass each frame to the recorder and level reporter, and finish() closes the writers
 * and compares traces. open() has to follow the engine's installation, since it takes the prefs
 * store from the runtime's services.
 */
#include "app/replay_session.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "app/trace_writer.h"
#include "app/wiring_trace.h"
#include "platform/core/prefs/prefs_store.h"
#include "platform/core/runtime.h"

namespace app {

// A trace the caller writes itself wins, and writesTrace_ then stays false so that open() does not
// write a second one. Next comes the name beside a new recording, and last a temporary file named
// by process id, so parallel replays do not share one.
ReplaySession::ReplaySession(const Recording* replay, std::string record, std::string ownTrace)
    : replay_(replay), record_(std::move(record)), tracePath_(std::move(ownTrace)) {
    if (!tracePath_.empty()) return;
    if (!record_.empty()) {
        tracePath_ = traceBeside(record_);
        writesTrace_ = true;
    } else if (replay_ && !replay_->trace.empty()) {
        // Compared with the recording's trace, then thrown away.
        tracePath_ = (std::filesystem::temp_directory_path() /
                      ("rimrush-replay-" + std::to_string(::getpid()) + ".trace"))
                         .string();
        tempTrace_ = writesTrace_ = true;
    }
}

// Repeats the closing steps of finish() for a session left early, for example after a failed
// open().
ReplaySession::~ReplaySession() {
    if (recorder_) recorder_->finish();
    wiring_.reset();
    if (trace_) trace_->detach();
}

bool ReplaySession::open(rim::Runtime& rt, const RecordingHeader& header) {
    rim::PrefsStore* prefs = rt.services().get<rim::PrefsStore>();
    // Restoring comes before the recorder's begin(), which is handed the same store and so meets
    // the restored values.
    if (replay_ && prefs) restoreStored(*prefs, replay_->stored);
    if (!record_.empty()) {
        recorder_ = std::make_unique<InputRecorder>(record_);
        if (!recorder_->ok()) {
            std::fprintf(stderr, "rimrush: --record: cannot write %s\n", record_.c_str());
            return false;
        }
        recorder_->begin(header, prefs);
        // The window prints the level lines a headless replay prints.
        levels_ = std::make_unique<LevelReporter>(stdout);
    }
    if (writesTrace_) {
        trace_ = std::make_shared<TraceWriter>(tracePath_);
        if (!trace_->ok()) {
            std::fprintf(stderr, "rimrush: cannot write the trace %s\n", tracePath_.c_str());
            // Dropped so that neither finish() nor the destructor detaches a writer that was never
            // attached.
            trace_.reset();
            return false;
        }
        rt.addModule(trace_);
        trace_->attach(rt);
        // The same lines a `run --trace` writes, wiring included, so the two compare.
        wiring_ = std::make_unique<WiringTrace>(*trace_, rt);
    }
    return true;
}

void ReplaySession::started(rim::Runtime& rt) {
    if (recorder_) recorder_->start(rt);
}

void ReplaySession::beforeStep(rim::Runtime& rt, float frameTime) {
    if (recorder_) recorder_->beforeStep(rt, frameTime);
}

void ReplaySession::afterStep(rim::Runtime& rt) {
    if (recorder_) recorder_->afterStep(rt);
    if (levels_) levels_->afterFrame(rt);
}

int ReplaySession::finish(const rim::Runtime& rt) {
    // A second call returns 0, not the first call's result, so the caller must keep that one.
    if (finished_) return 0;
    finished_ = true;
    if (recorder_) recorder_->finish();
    // The wiring was built on the trace writer, so it goes first; the writer is let go before the
    // comparison reads its file back.
    wiring_.reset();
    if (trace_) trace_->detach();
    int code = 0;
    if (replay_) {
        if (replay_->trace.empty()) {
            std::fprintf(stderr,
                         "rimrush: no recorded trace beside the recording; the replay is not "
                         "checked\n");
        } else if (!tracePath_.empty()) {
            // A fixed-step recording is compared with frames and times. The frame count limits the
            // recorded lines, so a replay stopped early is judged only on the part it ran.
            code = reportReplay(compareTraces(replay_->trace, tracePath_, replay_->header.fixedStep,
                                              rt.time().frameCount()),
                                replay_->path);
        }
    }
    // Removed only after the comparison has read it; a failed removal does not change the exit
    // code.
    if (tempTrace_) {
        std::error_code ec;
        std::filesystem::remove(tracePath_, ec);
    }
    return code;
}

}  // namespace app
