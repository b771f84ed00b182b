#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/services/analytics.h"

namespace rim {

class DeviceClock;

// Appends one JSON object per event to a file in the player's data folder, e.g.
//   {"event":"level_finished","level":"4","success":true,"score":0,"time":"2024-05-01T10:00:00"}
// Each line is flushed before the call returns. A file that cannot be written is logged
// (once, until a write succeeds again) and the game goes on.
class JsonLinesAnalytics : public Analytics {
public:
    // `clock` stamps events with the device's local time when given.
    explicit JsonLinesAnalytics(std::filesystem::path file,
                                std::shared_ptr<const DeviceClock> clock = nullptr);

    void levelStarted(const std::string& level) override;
    void levelFinished(bool success, int score, const std::string& level) override;

    const std::filesystem::path& file() const { return file_; }

    // The usual place: analytics.jsonl in the data folder.
    static std::filesystem::path defaultPath(const std::filesystem::path& dataDir);

private:
    void append(const std::string& line);

    std::filesystem::path file_;
    std::shared_ptr<const DeviceClock> clock_;
    bool failing_ = false;
};

}  // namespace rim
