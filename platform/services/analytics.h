#pragma once

#include <memory>
#include <string>

namespace rim {

class Runtime;

// Level progress events for the analytics service. The level is the level number as text.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void levelStarted(const std::string& level) = 0;
    virtual void levelFinished(bool success, int score, const std::string& level) = 0;
};

// Installs `analytics` as the runtime's analytics service (a recorder when null).
Analytics& installAnalytics(Runtime& rt, std::shared_ptr<Analytics> analytics = nullptr);

}  // namespace rim
