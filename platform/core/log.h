#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rim {

enum class LogLevel { Info, Warning, Error };

// Where log lines go. The default sink writes to stderr; tests install a capture.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(LogLevel level, std::string_view text) = 0;
};

// Observers see every line in addition to the sink (the trace writer uses this).
class LogObserver {
public:
    virtual ~LogObserver() = default;
    virtual void onLog(LogLevel level, std::string_view text) = 0;
};

namespace Log {
void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);
void write(LogLevel level, std::string_view text);

// Installs a sink and returns the previous one; nullptr restores the default.
LogSink* setSink(LogSink* sink);
void addObserver(LogObserver* observer);
void removeObserver(LogObserver* observer);
}  // namespace Log

struct LogLine {
    LogLevel level;
    std::string text;
};

// Captures every log line for as long as it lives; restores the previous sink after.
class LogCapture : public LogSink {
public:
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void write(LogLevel level, std::string_view text) override;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    size_t count(LogLevel level) const;
    size_t errorCount() const { return count(LogLevel::Error); }
    void clear() { lines_.clear(); }
    // Every captured line, one per row, for failure messages.
    std::string joined() const;

private:
    LogSink* previous_;
    std::vector<LogLine> lines_;
};

}  // namespace rim
