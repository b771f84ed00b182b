/*
 * Calls here only append events to the queue; input state changes later, when Input takes its
 * snapshot. The braces fill InputEvent in field order: kind, id, height, value, position.
 */
#include "platform/input/input_injector.h"

namespace rim {

using Kind = InputEvent::Kind;

void InputInjector::pointerDown(Vec2 position, int button) {
    push({Kind::PointerDown, button, 0, 0, position});
}
void InputInjector::pointerMove(Vec2 position) {
    push({Kind::PointerMove, 0, 0, 0, position});
}
void InputInjector::pointerUp(Vec2 position, int button) {
    push({Kind::PointerUp, button, 0, 0, position});
}
void InputInjector::touchBegin(int fingerId, Vec2 position) {
    push({Kind::TouchBegin, fingerId, 0, 0, position});
}
void InputInjector::touchMove(int fingerId, Vec2 position) {
    push({Kind::TouchMove, fingerId, 0, 0, position});
}
void InputInjector::touchEnd(int fingerId, Vec2 position) {
    push({Kind::TouchEnd, fingerId, 0, 0, position});
}
void InputInjector::touchCancel(int fingerId) {
    push({Kind::TouchCancel, fingerId, 0, 0, {}});
}
void InputInjector::keyDown(Key key) {
    push({Kind::KeyDown, static_cast<int>(key), 0, 0, {}});
}
void InputInjector::keyUp(Key key) {
    push({Kind::KeyUp, static_cast<int>(key), 0, 0, {}});
}

// The unsigned cast keeps bytes above 127 positive in id: 0xC3 travels as 195, and the snapshot
// casts it back to char.
void InputInjector::text(std::string_view utf8) {
    // Bytes travel one per event; the snapshot appends them as they come.
    for (char c : utf8) push({Kind::Text, static_cast<unsigned char>(c), 0, 0, {}});
}

void InputInjector::joystickAxis(InputAxis axis, float value) {
    push({Kind::Joystick, static_cast<int>(axis), 0, value, {}});
}

// Width travels in id; both sizes are checked only when the event is applied, so a bad one is
// logged then.
void InputInjector::setScreenSize(int width, int height) {
    push({Kind::ScreenSize, width, height, 0, {}});
}

}  // namespace rim
