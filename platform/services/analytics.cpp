/*
 * Installs the runtime's analytics service and records level events in memory.
 */
#include "platform/services/analytics.h"

#include "platform/core/runtime.h"
#include "platform/services/analytics_recorder.h"

namespace rim {

Analytics& installAnalytics(Runtime& rt, std::shared_ptr<Analytics> analytics) {
    if (!analytics) analytics = std::make_shared<AnalyticsRecorder>();
    // Stored under the interface type, whatever the concrete class; not moved, since the pointer
    // is read again below.
    rt.services().set<Analytics>(analytics);
    return *analytics;
}

void AnalyticsRecorder::levelStarted(const std::string& level) {
    events_.push_back({Kind::LevelStarted, level, false, 0});
}

void AnalyticsRecorder::levelFinished(bool success, int score, const std::string& level) {
    events_.push_back({Kind::LevelFinished, level, success, score});
}

}  // namespace rim
