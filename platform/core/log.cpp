/*
 * Sends each line first to the one current sink and then to the observers in the order they were
 * added. The sink pointer and the observer list are function-local statics, built on first use, so
 * logging works even while other globals are being initialised. Neither sinks nor observers are
 * owned here: whoever installs one keeps it alive until it is replaced or removed.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <cstdio>

namespace rim {
namespace {

class StderrSink : public LogSink {
public:
    void write(LogLevel level, std::string_view text) override {
        const char* prefix = level == LogLevel::Error     ? "error: "
                             : level == LogLevel::Warning ? "warning: "
                                                          : "";
        // A string_view need not end in a NUL, hence the explicit length.
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    }
};

StderrSink& defaultSink() {
    static StderrSink sink;
    return sink;
}

LogSink*& currentSink() {
    static LogSink* sink = &defaultSink();
    return sink;
}

std::vector<LogObserver*>& observers() {
    static std::vector<LogObserver*> list;
    return list;
}

}  // namespace

namespace Log {

void write(LogLevel level, std::string_view text) {
    currentSink()->write(level, text);
    // An observer may remove itself while it is told; the next one then takes its place.
    auto& list = observers();
    for (size_t i = 0; i < list.size();) {
        LogObserver* o = list[i];
        o->onLog(level, text);
        // The index advances only if this observer still holds its place. If A in [A, B] removes
        // itself, B slides to index 0 and is told next.
        if (i < list.size() && list[i] == o) ++i;
    }
}
void info(std::string_view text) {
    write(LogLevel::Info, text);
}
void warning(std::string_view text) {
    write(LogLevel::Warning, text);
}
void error(std::string_view text) {
    write(LogLevel::Error, text);
}

LogSink* setSink(LogSink* sink) {
    LogSink* previous = currentSink();
    currentSink() = sink ? sink : &defaultSink();
    return previous;
}

void addObserver(LogObserver* observer) {
    observers().push_back(observer);
}
// Drops every entry of the observer, even if it was added twice; one that was never added is
// ignored.
void removeObserver(LogObserver* observer) {
    auto& list = observers();
    list.erase(std::remove(list.begin(), list.end(), observer), list.end());
}

}  // namespace Log

LogCapture::LogCapture() : previous_(Log::setSink(this)) {}
// Nested captures must end in reverse order, or the sink put back may be one that is already gone.
LogCapture::~LogCapture() {
    Log::setSink(previous_);
}

void LogCapture::write(LogLevel level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
}

bool LogCapture::contains(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.text.find(fragment) != std::string::npos;
    });
}

size_t LogCapture::count(LogLevel level) const {
    return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(),
                                             [&](const LogLine& l) { return l.level == level; }));
}

std::string LogCapture::joined() const {
    std::string out;
    for (const LogLine& l : lines_) {
        out += l.text;
        out += '\n';
    }
    return out;
}

}  // namespace rim
