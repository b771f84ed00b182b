/*
 * Writes the input events of a session as script lines that parseInputScript can read back. The
 * calls go begin, start, then beforeStep and afterStep around each frame, and finish at the end.
 * beforeStep reads the injector's queue without taking from it, and writes a wait only when a
 * frame has something to say; afterStep moves the clock on. Input that a script cannot replay is
 * kept as # notes, which the parser drops.
 */
#include "app/input_recorder.h"

#include <charconv>
#include <cmath>

#include "app/input_access.h"
#include "app/script_player.h"
#include "platform/core/prefs/prefs_store.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"

namespace app {

namespace {

// The shortest text that reads back to the same float.
std::string exact(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(v);
}

std::string at(rim::Vec2 p) {
    return exact(p.x) + " " + exact(p.y);
}

// The name of the widget a press at `p` lands on: the button around the topmost widget
// hit, else that widget; empty when it lands on none.
std::string targetAt(rim::Runtime& rt, rim::Vec2 p) {
    // With no event system the name stays empty, and the press is written by position alone.
    rim::EventSystem* es = rim::EventSystem::of(rt);
    if (!es) return {};
    rim::RaycastResult hit = es->raycast(p);
    rim::SceneObject* o = hit.gameObject.get();
    if (!o) return {};
    if (auto* b = o->getComponentInParent<rim::Button>()) return b->sceneObject().name();
    return o->name();
}

}  // namespace

InputRecorder::InputRecorder(const std::string& path) : out_(path, std::ios::trunc) {}

void InputRecorder::line(const std::string& text) {
    out_ << text << '\n';
}

// The order matters: the parser takes the recording line only as the first command and stored
// lines only right after it. Notes may come anywhere, since they yield no command.
void InputRecorder::begin(const RecordingHeader& header, const rim::PrefsStore* prefs) {
    fixedStep_ = header.fixedStep;
    line(formatRecordingHeader(header));
    if (prefs)
        for (const rim::PrefsEntry& e : prefs->keys()) line(formatStoredLine(e));
    line("# Replay: rimrush run --headless --script FILE, or rimrush replay FILE in a window.");
    if (!fixedStep_)
        line(
            "# Recorded without --fixed-step: frames took what the clock gave, so a replay "
            "only comes close.");
    out_.flush();
}

void InputRecorder::start(rim::Runtime& rt) {
    // Events already queued at this point are passed over by the first beforeStep.
    leftover_ = injectorOf(rt).pending();
    pointer_ = rim::Input::of(rt).mousePosition();
}

void InputRecorder::waitUntilThisFrame() {
    // Frames without input write nothing; their time goes into the next wait.
    if (frameOpen_) return;
    frameOpen_ = true;
    // Waits add up to this frame's time, rounded to a microsecond: the replay rounds the
    // sum to a frame, so no wait drifts it.
    double due = fixedStep_ ? static_cast<double>(frame_) / ScriptPlayer::kFramesPerSecond : time_;
    // The difference is taken between rounded totals, so rounding errors do not add up. Input at
    // 1/60 s and 2/60 s gives waits of 0.016667 and 0.016666, which sum to 0.033333.
    due = std::round(due * 1e6) / 1e6;
    if (due > written_) line("wait " + formatSeconds(due - written_));
    written_ = due;
}

void InputRecorder::beforeStep(rim::Runtime& rt, float frameTime) {
    std::span<const rim::InputEvent> q = injectorOf(rt).queued();
    using Kind = rim::InputEvent::Kind;
    // Events before leftover_ were still queued after the previous step and have been handled
    // already, so starting at 0 would write them twice.
    for (size_t i = leftover_; i < q.size(); ++i) {
        const rim::InputEvent& e = q[i];
        // A run of moves ends where its last one does.
        if (e.kind == Kind::PointerMove && i + 1 < q.size() && q[i + 1].kind == Kind::PointerMove)
            continue;
        // pointer_ follows the written lines, not the raw events, so a move is dropped only if the
        // replay's pointer is already there.
        if (e.kind == Kind::PointerMove && e.position == pointer_) continue;
        waitUntilThisFrame();
        switch (e.kind) {
            case Kind::PointerDown: {
                // Such a press becomes a note, and pointer_ stays as it was because the replay
                // does not move there.
                if (e.id != 0) {
                    line("# button " + std::to_string(e.id) + " pressed at " + at(e.position) +
                         " (not replayed)");
                    break;
                }
                std::string name = targetAt(rt, e.position);
                float x = 0, y = 0;
                // A tap is written only if the widget's position matches the press exactly. With
                // the widget at 100.5 200, a press at 100 200 becomes a press line with the name
                // as a note.
                if (!name.empty() && screenPositionOf(rt, name, x, y) && x == e.position.x &&
                    y == e.position.y) {
                    line("tap " + name);
                } else {
                    line("press " + at(e.position) + (name.empty() ? "" : "  # on " + name));
                }
                pointer_ = e.position;
                break;
            }
            case Kind::PointerMove:
                line("move " + at(e.position));
                pointer_ = e.position;
                break;
            case Kind::PointerUp:
                if (e.id != 0) {
                    line("# button " + std::to_string(e.id) + " released (not replayed)");
                    break;
                }
                line("release " + at(e.position));
                pointer_ = e.position;
                break;
            case Kind::KeyDown:
            case Kind::KeyUp: {
                auto key = static_cast<rim::Key>(e.id);
                // A key is written only if its name reads back to the same key, as the parser
                // rejects names it does not know.
                if (key == rim::Key::None || rim::keyFromName(rim::keyName(key)) != key) break;
                line(std::string("key ") + rim::keyName(key) +
                     (e.kind == Kind::KeyDown ? " down" : " up"));
                break;
            }
            case Kind::TouchBegin:
            case Kind::TouchMove:
            case Kind::TouchEnd:
            case Kind::TouchCancel:
                line("# finger " + std::to_string(e.id) + " at " + at(e.position) +
                     " (touches are not replayed)");
                break;
            case Kind::Text:
                break;  // typed characters come with their keys; no widget here reads them
            case Kind::Joystick:
                line("# stick " + std::to_string(e.id) + " at " + exact(e.value) +
                     " (not replayed)");
                break;
            case Kind::ScreenSize:
                line("# screen resized to " + std::to_string(e.id) + "x" +
                     std::to_string(e.height) + " (not replayed)");
                break;
        }
    }
    // Kept for afterStep: until the step is done, time_ must stay at the moment this frame's input
    // applies.
    frameTime_ = frameTime;
}

void InputRecorder::afterStep(rim::Runtime& rt) {
    leftover_ = injectorOf(rt).pending();
    // Saved before the frame's time is added, because finish has to go back to it.
    lastTime_ = time_;
    time_ += static_cast<double>(frameTime_);
    ++frame_;
    frameOpen_ = false;
}

void InputRecorder::finish() {
    if (finished_) return;
    finished_ = true;
    // The last frame stepped is frame_ - 1: the replay quits after stepping it too.
    if (frame_ > 0) {
        // After 10 steps frame_ is 10 but the last frame was number 9, so both clocks go back one.
        // If that frame already wrote input, the difference is 0 and no further wait appears.
        --frame_;
        time_ = lastTime_;
        waitUntilThisFrame();
    }
    line("quit");
    out_.flush();
}

}  // namespace app
