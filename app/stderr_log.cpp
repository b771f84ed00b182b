/*
 * Prints log lines to stderr by holding the log's sink for its lifetime and then putting the
 * previous one back, so nested instances must end in reverse order.
 */
#include "app/stderr_log.h"

#include <cstdio>

namespace app {

StderrLog::StderrLog(bool verbose) : verbose_(verbose), previous_(rim::Log::setSink(this)) {}

StderrLog::~StderrLog() {
    rim::Log::setSink(previous_);
}

void StderrLog::write(rim::LogLevel level, std::string_view text) {
    if (level == rim::LogLevel::Info && !verbose_) return;
    const char* prefix = level == rim::LogLevel::Error     ? "error: "
                         : level == rim::LogLevel::Warning ? "warning: "
                                                           : "";
    // The text need not end in a null, so its length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

}  // namespace app
