#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/start_scene.h"
#include "platform/core/log.h"

namespace rim {
class Runtime;
}

namespace app {

// The errors logged while the chosen scene loads: a scene that loads with faults is not the
// scene asked for. Watches the log from its making until stop().
class LoadFaults : public rim::LogObserver {
public:
    LoadFaults() { rim::Log::addObserver(this); }
    ~LoadFaults() override { stop(); }
    LoadFaults(const LoadFaults&) = delete;
    LoadFaults& operator=(const LoadFaults&) = delete;
    void onLog(rim::LogLevel level, std::string_view text) override {
        if (level == rim::LogLevel::Error) lines.emplace_back(text);
    }
    void stop() {
        if (watching_) rim::Log::removeObserver(this);
        watching_ = false;
    }
    int errors() const { return static_cast<int>(lines.size()); }

    std::vector<std::string> lines;

private:
    bool watching_ = true;
};

// Whether the running scene is the one `start` asked for.
bool startedOn(rim::Runtime& rt, const StartScene& start);
// The start as messages name it: "scene 3" or its scene file.
std::string startName(const StartScene& start);

}  // namespace app
