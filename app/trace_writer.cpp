#include "app/trace_writer.h"

#include "platform/core/runtime.h"
#include "platform/services/analytics.h"
#include "platform/services/haptics.h"

namespace app {

namespace {

// Forwards to the real service and writes a trace line for each event.
class TracingAnalytics : public rim::Analytics {
public:
    TracingAnalytics(std::shared_ptr<rim::Analytics> inner, TraceWriter& trace)
        : inner_(std::move(inner)), trace_(trace) {}
    void levelStarted(const std::string& level) override {
        trace_.write("analytics", {{"name", "level_started"}, {"level", level}});
        if (inner_) inner_->levelStarted(level);
    }
    void levelFinished(bool success, int score, const std::string& level) override {
        trace_.write("analytics", {{"name", "level_finished"},
                                   {"success", success},
                                   {"score", score},
                                   {"level", level}});
        if (inner_) inner_->levelFinished(success, score, level);
    }

private:
    std::shared_ptr<rim::Analytics> inner_;
    TraceWriter& trace_;
};

class TracingHaptics : public rim::Haptics {
public:
    TracingHaptics(std::shared_ptr<rim::Haptics> inner, TraceWriter& trace)
        : inner_(std::move(inner)), trace_(trace) {}
    void play(rim::HapticPattern p) override {
        trace_.write("haptic", {{"preset", rim::hapticPatternName(p)}});
        if (inner_) inner_->play(p);
    }
    void feedback(rim::HapticFeedback f) override {
        if (feedbackEnabled()) trace_.write("haptic", {{"preset", rim::hapticFeedbackName(f)}});
        if (inner_) inner_->feedback(f);
    }
    void setFeedbackEnabled(bool on) override {
        if (inner_) inner_->setFeedbackEnabled(on);
    }
    bool feedbackEnabled() const override { return inner_ && inner_->feedbackEnabled(); }
    bool hasVibrator() const override { return inner_ && inner_->hasVibrator(); }
    void vibrate() override {
        trace_.write("haptic", {{"preset", "vibrate"}});
        if (inner_) inner_->vibrate();
    }
    void vibrate(int64_t ms) override {
        trace_.write("haptic", {{"preset", "vibrate"}, {"milliseconds", ms}});
        if (inner_) inner_->vibrate(ms);
    }
    void vibrate(std::span<const int64_t> pattern, int repeat) override {
        trace_.write("haptic", {{"preset", "vibrate_pattern"}, {"repeat", repeat}});
        if (inner_) inner_->vibrate(pattern, repeat);
    }
    void cancelVibration() override {
        if (inner_) inner_->cancelVibration();
    }

private:
    std::shared_ptr<rim::Haptics> inner_;
    TraceWriter& trace_;
};

}  // namespace

TraceWriter::TraceWriter(const std::string& path) : out_(path, std::ios::trunc) {}

TraceWriter::~TraceWriter() { detach(); }

void TraceWriter::attach(rim::Runtime& rt) {
    rt_ = &rt;
    auto analytics = rt.services().shared<rim::Analytics>();
    rt.services().set<rim::Analytics>(std::make_shared<TracingAnalytics>(analytics, *this));
    auto haptics = rt.services().shared<rim::Haptics>();
    rt.services().set<rim::Haptics>(std::make_shared<TracingHaptics>(haptics, *this));
    prefs_ = rt.services().get<rim::PrefsStore>();
    if (prefs_) prefs_->setObserver(this);
    rim::Log::addObserver(this);
}

void TraceWriter::detach() {
    if (prefs_) prefs_->setObserver(nullptr);
    prefs_ = nullptr;
    rim::Log::removeObserver(this);
    rt_ = nullptr;
}

void TraceWriter::write(const std::string& event, nlohmann::json fields) {
    if (!out_ || writing_) return;
    writing_ = true;  // a log line raised while writing must not recurse
    nlohmann::json line = nlohmann::json::object();
    line["frame"] = rt_ ? rt_->time().frameCount() : 0;
    line["time"] = rt_ ? rt_->time().timeAsDouble() : 0.0;
    line["event"] = event;
    for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
    out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out_.flush();
    writing_ = false;
}

void TraceWriter::onSceneLoaded(rim::Runtime&, rim::Scene& scene) {
    write("scene_load",
          {{"index", scene.buildIndex()},
           {"name", scene.name()},
           {"mode", scene.loadMode() == rim::LoadSceneMode::Single ? "single" : "additive"}});
}

void TraceWriter::onSet(std::string_view key, rim::PrefsType type, std::string_view valueText) {
    write("prefs_set", {{"key", std::string(key)},
                        {"type", std::string(rim::prefsTypeName(type))},
                        {"value", std::string(valueText)}});
}

void TraceWriter::onDelete(std::string_view key) {
    write("prefs_delete", {{"key", std::string(key)}});
}

void TraceWriter::onDeleteAll() { write("prefs_delete", {{"all", true}}); }

void TraceWriter::onLog(rim::LogLevel level, std::string_view text) {
    write("log", {{"level", level == rim::LogLevel::Error     ? "error"
                            : level == rim::LogLevel::Warning ? "warning"
                                                              : "info"},
                  {"text", std::string(text)}});
}

}  // namespace app
