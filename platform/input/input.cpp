/*
 * Turns queued events into one steady picture of input per frame. onInput calls snapshot, which
 * clears last frame's edges, applies events in order through apply, then advances the two key
 * axes; the getters answer from the result. When an event would give a control a second edge in
 * the same frame, apply returns false, and that event and those behind it stay queued for the next
 * snapshot. For example, down, up, down on one key takes three frames. One finger at a time can
 * stand in for mouse button 0, tracked by pointerFinger_.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cmath>

#include "platform/core/errors.h"
#include "platform/core/gui.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace rim {

using Kind = InputEvent::Kind;

Input::Input(Runtime* rt) : rt_(rt) {
    touches_.reserve(kMaxTouches);
    text_.reserve(32);
}

bool Input::getMouseButton(int button) const {
    return button >= 0 && button < kMouseButtons && mouseHeld_[button];
}
bool Input::getMouseButtonDown(int button) const {
    return button >= 0 && button < kMouseButtons && mouseDown_[button];
}
bool Input::getMouseButtonUp(int button) const {
    return button >= 0 && button < kMouseButtons && mouseUp_[button];
}

const Touch& Input::getTouch(int index) const {
    return at(touches_, index);
}

bool Input::getKey(Key key) const {
    return keyHeld_[static_cast<size_t>(key)];
}
bool Input::getKeyDown(Key key) const {
    return keyDown_[static_cast<size_t>(key)];
}
bool Input::getKeyUp(Key key) const {
    return keyUp_[static_cast<size_t>(key)];
}
bool Input::anyKey() const {
    return keyHeld_.any() ||
           std::any_of(mouseHeld_.begin(), mouseHeld_.end(), [](bool b) { return b; });
}
bool Input::anyKeyDown() const {
    return keyDown_.any() ||
           std::any_of(mouseDown_.begin(), mouseDown_.end(), [](bool b) { return b; });
}

int Input::axisIndex(std::string_view name) const {
    if (name == "Horizontal") return 0;
    if (name == "Vertical") return 1;
    if (std::find(reportedAxes_.begin(), reportedAxes_.end(), name) == reportedAxes_.end()) {
        reportedAxes_.emplace_back(name);
        Log::error("Input axis \"" + std::string(name) + "\" is not set up");
    }
    return -1;
}

float Input::getAxis(std::string_view name) const {
    int i = axisIndex(name);
    return i < 0 ? 0.0f : getAxis(static_cast<InputAxis>(i));
}

float Input::getAxisRaw(std::string_view name) const {
    int i = axisIndex(name);
    return i < 0 ? 0.0f : getAxisRaw(static_cast<InputAxis>(i));
}

namespace {
float deadZoned(float v) {
    // Values inside the zone read 0, and the rest are not rescaled: 0.18 gives 0, while 0.5 stays
    // 0.5.
    if (std::fabs(v) < Input::kJoystickDeadZone) return 0.0f;
    return mathf::clamp(v, -1.0f, 1.0f);
}
}  // namespace

float Input::getAxis(InputAxis axis) const {
    float keys = axes_[static_cast<int>(axis)].value;
    float stick = deadZoned(joystick_[static_cast<int>(axis)]);
    return std::fabs(stick) > std::fabs(keys) ? stick : keys;
}

float Input::getAxisRaw(InputAxis axis) const {
    float keys = keyDirection(axis);
    // Held keys win however far the stick is pushed; opposite keys cancel to 0, which lets the
    // stick through.
    return keys != 0.0f ? keys : deadZoned(joystick_[static_cast<int>(axis)]);
}

float Input::keyDirection(InputAxis axis) const {
    auto held = [&](Key k) { return keyHeld_[static_cast<size_t>(k)]; };
    bool neg, pos;
    if (axis == InputAxis::Horizontal) {
        neg = held(Key::LeftArrow) || held(Key::A);
        pos = held(Key::RightArrow) || held(Key::D);
    } else {
        neg = held(Key::DownArrow) || held(Key::S);
        pos = held(Key::UpArrow) || held(Key::W);
    }
    return (pos ? 1.0f : 0.0f) - (neg ? 1.0f : 0.0f);
}

void Input::onInput(Runtime& rt) {
    snapshot(rt.time().unscaledDeltaTime());
}

void Input::snapshot(float dt) {
    beginFrame();
    auto& events = injector_.events_;
    size_t done = 0;
    while (done < events.size() && apply(events[done])) ++done;
    // Only applied events are removed; a refused one becomes the first of the next snapshot.
    events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(done));
    // Runs after the events, so a key pressed in this snapshot moves its axis in the same frame.
    for (int a = 0; a < 2; ++a) axes_[a].advance(keyDirection(static_cast<InputAxis>(a)), dt);
}

void Input::beginFrame() {
    mouseDown_.fill(false);
    mouseUp_.fill(false);
    // Saved before new events are applied, so mouseDelta covers the whole frame's movement.
    previousMousePosition_ = mousePosition_;
    keyDown_.reset();
    keyUp_.reset();
    text_.clear();
    // Ended touches stay readable until the next snapshot and are dropped here, which also frees
    // their finger id for reuse.
    std::erase_if(touches_, [](const Touch& t) { return t.ended(); });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

Touch* Input::findTouch(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

bool Input::pressMouse(int button, Vec2 position, bool fromTouch) {
    if (button < 0 || button >= kMouseButtons) return true;
    // Released earlier this frame: wait, or the press would share a frame with the release.
    if (mouseUp_[button]) return false;
    if (mouseHeld_[button]) return true;
    if (!fromTouch) mousePosition_ = position;
    mouseHeld_[button] = mouseDown_[button] = true;
    return true;
}

bool Input::releaseMouse(int button, Vec2 position, bool fromTouch) {
    if (button < 0 || button >= kMouseButtons) return true;
    // A release without a press is consumed unused; one in the same frame as its press waits.
    if (!mouseHeld_[button]) return true;
    if (mouseDown_[button]) return false;
    if (button == 0 && pointerFinger_ >= 0 && !fromTouch) return true;  // the finger owns it
    if (!fromTouch) mousePosition_ = position;
    mouseHeld_[button] = false;
    mouseUp_[button] = true;
    return true;
}

bool Input::apply(const InputEvent& e) {
    switch (e.kind) {
        case Kind::PointerDown:
            // A driving finger owns button 0 and the mouse position, so mouse events for them are
            // consumed unused.
            if (e.id == 0 && pointerFinger_ >= 0) return true;
            return pressMouse(e.id, e.position, false);
        case Kind::PointerMove:
            if (pointerFinger_ < 0) mousePosition_ = e.position;
            return true;
        case Kind::PointerUp:
            return releaseMouse(e.id, e.position, false);
        case Kind::TouchBegin: {
            if (Touch* t = findTouch(e.id)) return !t->ended();  // re-press waits a frame
            // An eleventh finger is dropped; its later move and end events find no touch and are
            // ignored too.
            if (touches_.size() >= static_cast<size_t>(kMaxTouches)) return true;
            bool drives = simulateMouseWithTouches && pointerFinger_ < 0 && !mouseHeld_[0];
            // Checked before the touch is added, so a refused event leaves nothing half done and
            // pressMouse below cannot refuse.
            if (drives && mouseUp_[0]) return false;
            Touch t;
            t.fingerId = e.id;
            t.position = e.position;
            t.phase = TouchPhase::Began;
            touches_.push_back(t);
            if (drives) {
                pointerFinger_ = e.id;
                mousePosition_ = e.position;
                pressMouse(0, e.position, true);
            }
            return true;
        }
        case Kind::TouchMove: {
            Touch* t = findTouch(e.id);
            if (!t || t->ended() || t->position == e.position) return true;
            // Summed over the frame: moves from x 10 to 12 to 15 leave a delta of 5.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            // Began must survive a move in the same frame, since the end event checks for it to
            // know that it has to wait.
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            if (pointerFinger_ == e.id) mousePosition_ = e.position;
            return true;
        }
        case Kind::TouchEnd:
        case Kind::TouchCancel: {
            Touch* t = findTouch(e.id);
            if (!t || t->ended()) return true;
            if (t->phase == TouchPhase::Began) return false;  // began this frame: end next frame
            // A cancel carries no real position, so the touch keeps its last one.
            if (e.kind == Kind::TouchEnd && t->position != e.position) {
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
            }
            t->phase = e.kind == Kind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
            if (pointerFinger_ == e.id) {
                mousePosition_ = t->position;
                // Cannot be refused: button 0 went down in the frame this finger began, and that
                // frame was ruled out above.
                releaseMouse(0, t->position, true);
                pointerFinger_ = -1;
            }
            return true;
        }
        case Kind::KeyDown: {
            auto k = static_cast<size_t>(e.id);
            // Id 0 and ids past the table are consumed without effect, which also keeps the bitset
            // index in range.
            if (k == 0 || k >= static_cast<size_t>(kKeyCount)) return true;
            if (keyUp_[k]) return false;
            if (!keyHeld_[k]) keyHeld_[k] = keyDown_[k] = true;
            return true;
        }
        case Kind::KeyUp: {
            auto k = static_cast<size_t>(e.id);
            if (k == 0 || k >= static_cast<size_t>(kKeyCount)) return true;
            if (keyDown_[k]) return false;
            if (keyHeld_[k]) {
                keyHeld_[k] = false;
                keyUp_[k] = true;
            }
            return true;
        }
        case Kind::Text:
            text_.push_back(static_cast<char>(e.id));
            return true;
        case Kind::Joystick:
            // NaN or infinity counts as a centred stick; the stored value holds until another
            // event for that axis arrives.
            if (e.id >= 0 && e.id < 2)
                joystick_[e.id] =
                    std::isfinite(e.value) ? mathf::clamp(e.value, -1.0f, 1.0f) : 0.0f;
            return true;
        case Kind::ScreenSize:
            setScreenSize(e.id, e.height);
            return true;
    }
    return true;
}

void Input::setScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::error("input: screen size " + std::to_string(width) + "x" + std::to_string(height) +
                   " refused (both must be positive)");
        return;
    }
    // Without a runtime there is nowhere to keep the size, and the call has no effect.
    if (rt_) Gui::setScreenSize(*rt_, {static_cast<float>(width), static_cast<float>(height)});
}

Vec2 Input::screenSize() const {
    return rt_ ? Gui::screenSize(*rt_) : Gui::screenSize();
}

const Input& Input::of(const Runtime& rt) {
    if (const Input* in = rt.service<Input>()) return *in;
    // Built on first use without a runtime and shared by every caller that finds no installed
    // input.
    static const Input idle;
    return idle;
}

Input& installInput(Runtime& rt) {
    // Returning the existing module keeps its queue and held state across repeated calls.
    if (Input* in = rt.service<Input>()) return *in;
    return rt.addModule(std::make_shared<Input>(&rt));
}

}  // namespace rim
