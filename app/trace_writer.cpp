/*
 * Records what the game does as JSON lines by standing between it and its services. Attaching
 * swaps the analytics, haptics and sound services for wrappers that trace and forward, and
 * registers the writer as observer of the preferences and the log. Wrappers and observer callbacks
 * all end in one write function, which stamps the frame and time. It drops records while no
 * runtime is attached, when the file has failed, or when another record is being written.
 */
#include "app/trace_writer.h"

#include "platform/audio/audio_system.h"
#include "platform/core/runtime.h"
#include "platform/services/analytics.h"
#include "platform/services/haptics.h"

namespace app {

namespace {

// Forwards to the real service and writes a trace line for each event.
class TracingAnalytics : public rim::Analytics {
public:
    // The inner service may be null when none was installed; events are then traced without being
    // forwarded.
    TracingAnalytics(std::shared_ptr<rim::Analytics> inner, TraceWriter& trace)
        : inner_(std::move(inner)), trace_(trace) {}
    void levelStarted(const std::string& level) override {
        // Traced before forwarding, so log lines raised by the real service come after the event
        // that caused them.
        trace_.write("analytics", {{"name", "level_started"}, {"level", level}});
        if (inner_) inner_->levelStarted(level);
    }
    void levelFinished(bool success, int score, const std::string& level) override {
        trace_.write(
            "analytics",
            {{"name", "level_finished"}, {"success", success}, {"score", score}, {"level", level}});
        if (inner_) inner_->levelFinished(success, score, level);
    }

private:
    std::shared_ptr<rim::Analytics> inner_;
    TraceWriter& trace_;
};

// Traces presets, feedback and vibrations and forwards them to the real haptics. Cancelling and
// switching feedback on or off are forwarded without a trace line. Without an inner service the
// queries answer false.
class TracingHaptics : public rim::Haptics {
public:
    TracingHaptics(std::shared_ptr<rim::Haptics> inner, TraceWriter& trace)
        : inner_(std::move(inner)), trace_(trace) {}
    void play(rim::HapticPattern p) override {
        trace_.write("haptic", {{"preset", rim::hapticPatternName(p)}});
        if (inner_) inner_->play(p);
    }
    void feedback(rim::HapticFeedback f) override {
        // Switched-off feedback leaves no line but is still forwarded. With no inner service
        // feedbackEnabled() is false, so nothing is traced here, unlike in play and vibrate.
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
        // The record holds the repeat value but not the timings of the pattern.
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

// Sounds started, by clip; stops, pauses and volume changes go straight through.
class TracingAudio : public rim::AudioOutput {
public:
    // The inner output must not be null, as the calls below do not test it; traceAudio passes the
    // output of an existing sound service.
    TracingAudio(std::shared_ptr<rim::AudioOutput> inner, TraceWriter& trace)
        : inner_(std::move(inner)), trace_(trace) {}
    void play(const rim::AudioPlayback& p) override {
        trace_.write("audio", {{"clip", p.clipName},
                               {"source", p.source},
                               {"volume", p.volume},
                               {"loop", p.loop},
                               {"one_shot", p.oneShot}});
        inner_->play(p);
    }
    void stop(uint32_t voice) override { inner_->stop(voice); }
    void setPaused(uint32_t voice, bool paused) override { inner_->setPaused(voice, paused); }
    void setVolume(uint32_t voice, float volume) override { inner_->setVolume(voice, volume); }

private:
    std::shared_ptr<rim::AudioOutput> inner_;
    TraceWriter& trace_;
};

// Puts a tracing output in front of the installed sound service's output. The service
// keeps no handle others hold, so a fresh one over the same content folder replaces it;
// the old one lives on inside the wrapper as the owner of its output.
void traceAudio(rim::Runtime& rt, TraceWriter& trace) {
    std::shared_ptr<rim::AudioSystem> old = rt.services().shared<rim::AudioSystem>();
    if (!old) return;
    // The aliasing constructor points at the output but shares ownership of the whole old service.
    std::shared_ptr<rim::AudioOutput> inner(old, &old->output());
    rim::AudioSystem& now =
        rim::installAudio(rt, std::make_shared<TracingAudio>(inner, trace), old->contentRoot());
    // The replacement is a new service, so the master volume and the pause state are copied over
    // from the old one.
    now.setMasterVolume(old->masterVolume());
    now.setPaused(old->paused());
}

}  // namespace

// An existing file is emptied. If it cannot be opened the stream stays in a failed state and write
// does nothing.
TraceWriter::TraceWriter(const std::string& path) : out_(path, std::ios::trunc) {}

// The body runs before the members are destroyed, so the observers are unhooked while the stream
// still exists.
TraceWriter::~TraceWriter() {
    detach();
}

void TraceWriter::attach(rim::Runtime& rt) {
    // Set first, because write drops every record while this is null.
    rt_ = &rt;
    // The current service is fetched before its slot is overwritten; the shared handle inside the
    // wrapper keeps it alive.
    auto analytics = rt.services().shared<rim::Analytics>();
    rt.services().set<rim::Analytics>(std::make_shared<TracingAnalytics>(analytics, *this));
    auto haptics = rt.services().shared<rim::Haptics>();
    rt.services().set<rim::Haptics>(std::make_shared<TracingHaptics>(haptics, *this));
    traceAudio(rt, *this);
    // A plain pointer is kept for detach to clear the observer, so the store must still exist at
    // that point.
    prefs_ = rt.services().get<rim::PrefsStore>();
    if (prefs_) prefs_->setObserver(this);
    rim::Log::addObserver(this);
}

// The wrappers stay installed and go on forwarding, with write ignoring their events. They hold a
// reference to this writer, so they must not be called once it is destroyed.
void TraceWriter::detach() {
    if (prefs_) prefs_->setObserver(nullptr);
    prefs_ = nullptr;
    rim::Log::removeObserver(this);
    rt_ = nullptr;
}

void TraceWriter::write(const std::string& event, nlohmann::json fields) {
    // Nothing after detach: the run is over and the runtime is being torn down.
    if (!out_ || writing_ || !rt_) return;
    writing_ = true;  // a log line raised while writing must not recurse
    nlohmann::json line = nlohmann::json::object();
    line["frame"] = rt_->time().frameCount();
    line["time"] = rt_->time().timeAsDouble();
    line["event"] = event;
    // Copied after the stamps, so a field named "frame", "time" or "event" would overwrite the
    // stamp of that name.
    for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
    // The indent of -1 keeps a record on one line. Invalid UTF-8, which log text or stored values
    // may contain, is replaced where dump would otherwise throw.
    out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Flushing each record hands it to the system, so earlier lines are kept if the program stops
    // abruptly.
    out_.flush();
    writing_ = false;
}

void TraceWriter::onSceneLoaded(rim::Runtime&, rim::Scene& scene) {
    write("scene_load",
          {{"index", scene.buildIndex()},
           {"name", scene.name()},
           {"mode", scene.loadMode() == rim::LoadSceneMode::Single ? "single" : "additive"}});
}

// The value is written as text for every type, so an integer 5 appears as "5" with its type beside
// it.
void TraceWriter::onSet(std::string_view key, rim::PrefsType type, std::string_view valueText) {
    write("prefs_set", {{"key", std::string(key)},
                        {"type", std::string(rim::prefsTypeName(type))},
                        {"value", std::string(valueText)}});
}

void TraceWriter::onDelete(std::string_view key) {
    write("prefs_delete", {{"key", std::string(key)}});
}

// Uses the same event name as a single delete; readers tell them apart by "all" in place of "key".
void TraceWriter::onDeleteAll() {
    write("prefs_delete", {{"all", true}});
}

void TraceWriter::onLog(rim::LogLevel level, std::string_view text) {
    // Levels other than error and warning are written as "info".
    write("log", {{"level", level == rim::LogLevel::Error     ? "error"
                            : level == rim::LogLevel::Warning ? "warning"
                                                              : "info"},
                  {"text", std::string(text)}});
}

}  // namespace app
