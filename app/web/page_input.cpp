/*
 * Passes the browser's touch, mouse and key events to the runtime's input injector. The
 * constructor registers the callbacks with this object as their user pointer, so it must stay at
 * its address while they are registered. Each callback casts that pointer back, converts positions
 * with toScreen and calls the injector. Presses also resume the audio, since browsers hold sound
 * back until the user acts.
 */
#include "app/web/page_input.h"

#include <emscripten/html5.h>

#include <cstring>

#include "app/input_access.h"
#include "app/web/web_audio_output.h"
#include "app/web/web_keys.h"

namespace app::web {

namespace {

// CSS pixels relative to the canvas, y down, to drawing-buffer pixels, y up.
rim::Vec2 toScreen(const char* canvas, long x, long y) {
    double cssW = 1, cssH = 1;
    int w = 1, h = 1;
    emscripten_get_element_css_size(canvas, &cssW, &cssH);
    emscripten_get_canvas_element_size(canvas, &w, &h);
    // A canvas 300 CSS pixels high with a 600 pixel buffer has a scale of 2, so y = 50 becomes 600
    // - 100 = 500. A size of 0 falls back to a scale of 1 to avoid dividing by it.
    double sx = cssW > 0 ? w / cssW : 1, sy = cssH > 0 ? h / cssH : 1;
    return {static_cast<float>(static_cast<double>(x) * sx),
            static_cast<float>(h - static_cast<double>(y) * sy)};
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* user) {
    auto* self = static_cast<PageInput*>(user);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) WebAudioOutput::resume();
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The list also holds fingers that did not cause this event; without the test, a resting
        // finger would begin again when a second one lands.
        if (!t.isChanged) continue;
        int id = static_cast<int>(t.identifier);
        rim::Vec2 p = toScreen(self->canvas(), t.targetX, t.targetY);
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART:
                self->injector().touchBegin(id, p);
                break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE:
                self->injector().touchMove(id, p);
                break;
            case EMSCRIPTEN_EVENT_TOUCHEND:
                self->injector().touchEnd(id, p);
                break;
            // Of the registered touch events only cancel is left, and it ends the touch without a
            // position.
            default:
                self->injector().touchCancel(id);
                break;
        }
    }
    return EM_TRUE;
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* user) {
    auto* self = static_cast<PageInput*>(user);
    rim::Vec2 p = toScreen(self->canvas(), e->targetX, e->targetY);
    // The browser numbers left, middle and right as 0, 1 and 2. The injector gets right as 1, and
    // middle or any further button as 2.
    int button = e->button == 0 ? 0 : e->button == 2 ? 1 : 2;
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        WebAudioOutput::resume();
        self->injector().pointerDown(p, button);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEUP) {
        self->injector().pointerUp(p, button);
    } else {
        self->injector().pointerMove(p);
    }
    return EM_TRUE;
}

// One UTF-8 character: a printable key ("a", "é"), not a named one ("Enter").
bool oneCharacter(const char* key) {
    size_t n = std::strlen(key);
    if (n == 0) return false;
    unsigned char c = static_cast<unsigned char>(key[0]);
    // The first byte tells the length: "é" starts with 0xC3, which means 2 bytes, and has 2.
    // "Enter" starts with a 1-byte letter but has 5, so it is refused.
    size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return n == len && (c >= 0x20 && c != 0x7F);
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void* user) {
    auto* self = static_cast<PageInput*>(user);
    rim::Key key = keyFromCode(e->code);
    if (type == EMSCRIPTEN_EVENT_KEYDOWN) {
        WebAudioOutput::resume();
        // A held key goes down once, while its text below is sent on each repeat, so holding a
        // letter keeps typing it.
        if (key != rim::Key::None && !e->repeat) self->injector().keyDown(key);
        if (oneCharacter(e->key) && !e->ctrlKey && !e->metaKey) self->injector().text(e->key);
    } else if (key != rim::Key::None) {
        // Released whatever modifiers are held, so a key pressed before Ctrl does not stay down.
        self->injector().keyUp(key);
    }
    // The browser keeps its own shortcuts (reload, developer tools); the game's keys stop
    // here so that arrows and space do not scroll the page.
    return key != rim::Key::None && !e->ctrlKey && !e->metaKey;
}

}  // namespace

PageInput::PageInput(rim::Runtime& rt, const char* canvas) : in_(injectorOf(rt)), canvas_(canvas) {
    emscripten_set_touchstart_callback(canvas, this, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(canvas, this, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(canvas, this, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, onTouch);
    emscripten_set_mousedown_callback(canvas, this, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(canvas, this, EM_TRUE, onMouse);
    emscripten_set_mousemove_callback(canvas, this, EM_TRUE, onMouse);
    // Keys are taken from the window because a canvas gets them only while it has the focus.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
}

PageInput::~PageInput() {
    emscripten_html5_remove_all_event_listeners();
}

}  // namespace app::web
