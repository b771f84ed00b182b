/*
 * Writes each level event as one JSON line at the end of a file. The event methods build an
 * object, add the time when there is a clock, and hand the text to append(). That opens the file
 * afresh each time, so no handle stays open between calls.
 */
#include "platform/services/json_lines_analytics.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/clock.h"
#include "platform/core/log.h"

namespace rim {

namespace {

std::string isoTime(const ClockTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return buf;
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file,
                                       std::shared_ptr<const DeviceClock> clock)
    : file_(std::move(file)), clock_(std::move(clock)) {}

std::filesystem::path JsonLinesAnalytics::defaultPath(const std::filesystem::path& dataDir) {
    return dataDir / "analytics.jsonl";
}

void JsonLinesAnalytics::levelStarted(const std::string& level) {
    nlohmann::json j;
    j["event"] = "level_started";
    j["level"] = level;
    if (clock_) j["time"] = isoTime(clock_->now());
    // dump() without an indent escapes line breaks inside strings, which keeps the record on one
    // line.
    append(j.dump());
}

void JsonLinesAnalytics::levelFinished(bool success, int score, const std::string& level) {
    nlohmann::json j;
    j["event"] = "level_finished";
    j["level"] = level;
    j["success"] = success;
    j["score"] = score;
    if (clock_) j["time"] = isoTime(clock_->now());
    append(j.dump());
}

void JsonLinesAnalytics::append(const std::string& line) {
    std::error_code ec;
    // The error is ignored here: if the folder is still missing, opening the file fails and is
    // reported below.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    if (out) out << line << '\n' << std::flush;
    // Catches a failed open as well as a failed write or flush.
    if (!out) {
        if (!failing_)
            Log::error("analytics: cannot append to " + file_.string() + ": " +
                       std::strerror(errno));
        failing_ = true;
        return;
    }
    failing_ = false;
}

}  // namespace rim
