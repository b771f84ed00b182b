#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/key.h"

namespace rim {

enum class InputAxis { Horizontal, Vertical };

// One raw event from the platform (or a test), as queued for the next input snapshot.
struct InputEvent {
    enum class Kind : uint8_t {
        PointerDown,
        PointerMove,
        PointerUp,
        TouchBegin,
        TouchMove,
        TouchEnd,
        TouchCancel,
        KeyDown,
        KeyUp,
        Text,
        Joystick,
        ScreenSize,
    };
    Kind kind = Kind::PointerMove;
    int id = 0;  // mouse button, finger id, key, axis, codepoint or width
    int height = 0;
    float value = 0;
    Vec2 position;
};

// Where the app's event pump and tests feed input. Events wait here until the next frame's
// input snapshot, which applies them in order. A press and a release of the same button,
// finger or key arriving before one snapshot are spread over two frames, so every edge
// is seen for exactly one frame.
class InputInjector {
public:
    InputInjector() { events_.reserve(64); }

    // Pointer positions are pixels with the origin at the bottom-left of the screen.
    void pointerDown(Vec2 position, int button = 0);
    void pointerMove(Vec2 position);
    void pointerUp(Vec2 position, int button = 0);
    void touchBegin(int fingerId, Vec2 position);
    void touchMove(int fingerId, Vec2 position);
    void touchEnd(int fingerId, Vec2 position);
    void touchCancel(int fingerId);
    void keyDown(Key key);
    void keyUp(Key key);
    // Characters typed (UTF-8), for text fields.
    void text(std::string_view utf8);
    // A gamepad stick or similar analogue source of a named axis, -1..1.
    void joystickAxis(InputAxis axis, float value);
    void setScreenSize(int width, int height);

    // Convenience for tests and scripts: a press and a release at one point (the release
    // lands one frame after the press).
    void tap(Vec2 position) {
        pointerDown(position);
        pointerUp(position);
    }

    size_t pending() const { return events_.size(); }
    // What waits for the next snapshot, oldest first: an input recorder reads it.
    std::span<const InputEvent> queued() const { return events_; }

private:
    friend class Input;
    void push(const InputEvent& e) { events_.push_back(e); }
    std::vector<InputEvent> events_;
};

}  // namespace rim
