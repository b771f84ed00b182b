#pragma once

#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/module.h"
#include "platform/core/prefs/prefs_store.h"

namespace rim {
class Runtime;
class Analytics;
class Haptics;
}  // namespace rim

namespace app {

// Writes what the game did as JSON lines, each stamped with the frame and game time:
// scene loads, analytics events, haptics, preference writes and deletes, audio and log
// lines. It sits between the game and the real services, so every scene is traced.
class TraceWriter : public rim::RuntimeModule, public rim::PrefsObserver, public rim::LogObserver {
public:
    explicit TraceWriter(const std::string& path);
    ~TraceWriter() override;
    bool ok() const { return static_cast<bool>(out_); }

    // Wraps the installed analytics, haptics and sound services and observes prefs and the
    // log. Call it before the first scene loads: the sound service is replaced.
    void attach(rim::Runtime& rt);
    void detach();

    void write(const std::string& event, nlohmann::json fields);

    void onSceneLoaded(rim::Runtime& rt, rim::Scene& scene) override;
    void onSet(std::string_view key, rim::PrefsType type, std::string_view valueText) override;
    void onDelete(std::string_view key) override;
    void onDeleteAll() override;
    void onLog(rim::LogLevel level, std::string_view text) override;

private:
    std::ofstream out_;
    rim::Runtime* rt_ = nullptr;
    rim::PrefsStore* prefs_ = nullptr;
    bool writing_ = false;
};

}  // namespace app
