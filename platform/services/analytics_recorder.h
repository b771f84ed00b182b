/*
 * Holds level events in a growing list that a caller can read back and compare.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/services/analytics.h"

namespace rim {

// Keeps every event in order, for tests.
class AnalyticsRecorder : public Analytics {
public:
    enum class Kind { LevelStarted, LevelFinished };
    struct Event {
        Kind kind = Kind::LevelStarted;
        std::string level;
        bool success = false;  // level finished only
        int score = 0;
        // Compares every field, so a LevelStarted event matches only with success false and score
        // 0, the values levelStarted stores.
        bool operator==(const Event&) const = default;
    };

    void levelStarted(const std::string& level) override;
    void levelFinished(bool success, int score, const std::string& level) override;

    const std::vector<Event>& events() const { return events_; }
    void clear() { events_.clear(); }

private:
    std::vector<Event> events_;
};

}  // namespace rim
