#pragma once

#include "platform/core/log.h"

namespace app {

// The program's stderr while a game runs: warnings and errors, and with --verbose also the
// game's own log lines. Observers (the trace) see every line either way. Installed for as
// long as it lives.
class StderrLog : public rim::LogSink {
public:
    explicit StderrLog(bool verbose);
    ~StderrLog() override;
    StderrLog(const StderrLog&) = delete;
    StderrLog& operator=(const StderrLog&) = delete;

    void write(rim::LogLevel level, std::string_view text) override;

private:
    bool verbose_;
    rim::LogSink* previous_;
};

}  // namespace app
