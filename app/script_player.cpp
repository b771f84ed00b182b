/*
 * Feeds a script's commands into the input injector, one call of beforeFrame before each step. A
 * recording goes through playRecordedFrame, which places commands by counting frames; a
 * handwritten script goes through busy(), which carries on a tap, swipe or wait over several
 * frames before the next command is read. Both modes share the command list, the next_ index and
 * the quit and autoplay flags, and both find tap targets with screenPositionOf.
 */
#include "app/script_player.h"

#include <algorithm>
#include <cmath>

#include "app/input_access.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace app {

namespace {

bool onScreen(rim::Runtime& rt, float x, float y) {
    rim::Vec2 s = rim::Input::of(rt).screenSize();
    return x >= 0 && y >= 0 && x <= s.x && y <= s.y;
}

// The centre of an object: its rectangle on a screen-space canvas, else where the main
// camera shows it.
bool centreOf(rim::Runtime& rt, rim::SceneObject& o, float& x, float& y) {
    if (auto* rect = o.getComponent<rim::RectTransform>()) {
        rim::Canvas* canvas = o.getComponentInParent<rim::Canvas>();
        if (canvas && canvas->isScreenSpace()) {
            rim::Rect r = rect->worldRect();
            // A rectangle without area cannot be tapped, so its position is not used.
            if (r.width <= 0 || r.height <= 0) return false;
            x = r.x + r.width * 0.5f;
            y = r.y + r.height * 0.5f;
            return onScreen(rt, x, y);
        }
    }
    // Also reached by a RectTransform whose canvas is not in screen space; such an object is
    // placed by the camera like any other.
    rim::Camera* cam = rim::Camera::main(rt);
    if (!cam) return false;
    rim::Vec3 s = cam->worldToScreenPoint(o.transform().position());
    if (s.z <= 0) return false;  // behind the camera
    x = s.x;
    y = s.y;
    return onScreen(rt, x, y);
}

// tolower takes an unsigned char value; a plain negative char would be undefined behaviour. It
// works byte by byte, so it is meant for single-byte letters.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

// Looks for an exact object name first and only then for a label's text, ignoring case: "play"
// finds a text reading "PLAY". x and y may be overwritten even when this returns false, so use
// them only on true.
bool screenPositionOf(rim::Runtime& rt, const std::string& name, float& x, float& y) {
    bool found = false;
    rt.forEachObject([&](rim::SceneObject& o) {
        // A namesake that is inactive or off screen leaves `found` false, so the search goes on to
        // the next object of that name.
        if (!found && o.name() == name && o.activeInHierarchy()) found = centreOf(rt, o, x, y);
    });
    if (found) return true;
    const std::string wanted = lower(name);
    rt.forEachObject([&](rim::SceneObject& o) {
        if (found || !o.activeInHierarchy()) return;
        auto* text = o.getComponent<rim::Text>();
        if (!text || !text->isActiveAndEnabled() || lower(text->text()) != wanted) return;
        auto* button = o.getComponentInParent<rim::Button>();
        // A label inside a button stands for the whole button, so the press lands on the button's
        // centre.
        found = centreOf(rt, button ? button->sceneObject() : o, x, y);
    });
    return found;
}

// Carries on whatever is under way; true means it uses up this frame and no new command may start.
// The release is checked first so that a tap is down for one step and up before the next.
bool ScriptPlayer::busy(rim::Runtime& rt, float dt) {
    rim::InputInjector& in = injectorOf(rt);
    if (releaseTap_) {
        in.pointerUp({tapX_, tapY_});
        releaseTap_ = false;
        return true;  // the release takes this frame
    }
    if (tapPending_) {
        if (screenPositionOf(rt, tap_->name, tapX_, tapY_)) {
            tapPending_ = false;
            in.pointerMove({tapX_, tapY_});
            in.pointerDown({tapX_, tapY_});
            releaseTap_ = true;
            return true;
        }
        tapWaited_ += dt;
        // The target is looked for again each frame until patience runs out. After that the tap
        // counts as missed and false lets the script go on in the same frame.
        if (tapWaited_ < kTapPatience) return true;
        ++missedTaps_;
        rim::Log::warning("script line " + std::to_string(tap_->line) + ": tap " + tap_->name +
                          ": nothing of that name showed on screen; skipped");
        tapPending_ = false;
        return false;
    }
    if (swiping_) {
        swipeLeft_ -= dt;
        // The share of the swipe covered so far: 0.25 s left of 0.5 s gives 0.5, half of the
        // distance. A swipe without duration is at its end at once.
        double done = swipeTotal_ > 0 ? 1.0 - std::max(0.0, swipeLeft_) / swipeTotal_ : 1.0;
        rim::Vec2 p{swipeStartX_ + swipeDx_ * static_cast<float>(done), swipeY_};
        in.pointerMove(p);
        if (swipeLeft_ <= 1e-9) {
            in.pointerUp(p);
            swiping_ = false;
        }
        return true;
    }
    if (waitLeft_ > 0) {
        waitLeft_ -= dt;
        // The small tolerance keeps a rounding remainder from costing an extra frame. At 1/60 s a
        // frame, a 0.05 s wait ends on the third frame after the one that read it, and the next
        // command runs in that frame.
        if (waitLeft_ > 1e-9) return true;
        waitLeft_ = 0;
    }
    return false;
}

// Plays every command due on this frame, up to the first wait that reaches beyond it. frame_
// counts the calls, so there must be exactly one call per step or the replay shifts.
void ScriptPlayer::playRecordedFrame(rim::Runtime& rt) {
    rim::InputInjector& in = injectorOf(rt);
    using K = ScriptCommand::Kind;
    while (next_ < commands_.size() && !quit_) {
        const ScriptCommand& c = commands_[next_];
        if (c.kind == K::Wait) {
            // Waits add up from the start, so rounding never drifts by a frame.
            if (std::llround((elapsed_ + c.seconds) * kFramesPerSecond) > frame_) break;
            elapsed_ += c.seconds;
            ++next_;
            continue;
        }
        ++next_;
        switch (c.kind) {
            case K::Press:
                in.pointerDown({c.x, c.y});
                break;
            case K::Move:
                in.pointerMove({c.x, c.y});
                break;
            case K::Release:
                // A release without a position happens wherever the pointer is now.
                in.pointerUp(c.at ? rim::Vec2{c.x, c.y} : rim::Input::of(rt).mousePosition());
                break;
            case K::Tap: {
                float x = 0, y = 0;
                // Only presses, and does not wait for the target as a script's tap does: the
                // recording's own lines give the timing and the release.
                if (screenPositionOf(rt, c.name, x, y))
                    in.pointerDown({x, y});
                else
                    rim::Log::warning("recording line " + std::to_string(c.line) + ", frame " +
                                      std::to_string(frame_) + ": tap " + c.name +
                                      ": nothing of that name shows; the press is lost");
                break;
            }
            case K::Key:
                if (c.on)
                    in.keyDown(rim::keyFromName(c.name));
                else
                    in.keyUp(rim::keyFromName(c.name));
                break;
            case K::Autoplay:
                autoplay_ = c.on;
                break;
            case K::Quit:
                // Ends the loop, so commands after it are not played even if they were due on this
                // frame.
                quit_ = true;
                break;
            case K::Swipe:
                rim::Log::warning("recording line " + std::to_string(c.line) +
                                  ": swipe is not played in a recording; skipped");
                break;
            case K::Wait:
            case K::Recording:
            case K::Stored:
                break;
        }
    }
    ++frame_;
}

void ScriptPlayer::beforeFrame(rim::Runtime& rt, float dt) {
    if (framed_) {
        if (!quit_) playRecordedFrame(rt);
        return;
    }
    // A script that is still busy reads no new command, so its commands run strictly one after
    // another.
    if (quit_ || busy(rt, dt)) return;
    rim::InputInjector& in = injectorOf(rt);
    rim::Vec2 screen = rim::Input::of(rt).screenSize();
    while (next_ < commands_.size()) {
        // next_ moves on before the command runs, because most cases return and must not be read
        // again.
        const ScriptCommand& c = commands_[next_++];
        using K = ScriptCommand::Kind;
        switch (c.kind) {
            case K::Wait:
                waitLeft_ = c.seconds;
                // A wait of zero takes no frame; the next command follows at once.
                if (waitLeft_ > 0) return;
                continue;
            case K::Tap:
                // The target may show only after a scene load or an animation: look for it
                // from this frame on.
                tap_ = &c;
                tapPending_ = true;
                tapWaited_ = 0;
                // A target already on screen is pressed in this same frame; otherwise this frame
                // counts towards the patience.
                if (busy(rt, dt)) return;
                continue;
            case K::Press:
                in.pointerMove({c.x, c.y});
                in.pointerDown({c.x, c.y});
                return;
            case K::Move:
                in.pointerMove({c.x, c.y});
                return;
            case K::Release:
                in.pointerUp(c.at ? rim::Vec2{c.x, c.y} : rim::Input::of(rt).mousePosition());
                return;
            case K::Swipe:
                // The swipe is centred across the screen at 0.3 of its height: on 540x960 with dx
                // 200 it runs from x 170 to 370 at y 288.
                swipeStartX_ = screen.x * 0.5f - c.dx * 0.5f;
                swipeY_ = screen.y * 0.3f;
                swipeDx_ = c.dx;
                swipeTotal_ = swipeLeft_ = c.seconds;
                swiping_ = true;
                in.pointerMove({swipeStartX_, swipeY_});
                in.pointerDown({swipeStartX_, swipeY_});
                return;
            case K::Key:
                if (c.on)
                    in.keyDown(rim::keyFromName(c.name));
                else
                    in.keyUp(rim::keyFromName(c.name));
                // Keys and autoplay take no frame, so several keys can change together before one
                // step.
                continue;
            case K::Autoplay:
                autoplay_ = c.on;
                continue;
            case K::Quit:
                quit_ = true;
                return;
            case K::Recording:
            case K::Stored:
                continue;
        }
    }
}

}  // namespace app
