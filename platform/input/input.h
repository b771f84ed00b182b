#pragma once

#include <array>
#include <bitset>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/module.h"
#include "platform/input/input_axis.h"
#include "platform/input/input_injector.h"
#include "platform/input/key.h"
#include "platform/input/touch.h"

namespace rim {

class Runtime;

// The frame's input: the primary pointer (mouse buttons, or the first finger on a touch
// screen), touches, keys, the named axes "Horizontal" and "Vertical", and the screen
// size. The snapshot is taken once per frame, before the frame ticks, so "went down this
// frame" holds for exactly one frame.
class Input final : public RuntimeModule {
public:
    static constexpr int kMouseButtons = 3;
    static constexpr int kMaxTouches = 10;

    // Screen size is kept with the runtime's GUI state (one value for the whole engine).
    explicit Input(Runtime* rt = nullptr);

    // Primary pointer. Button 0 is also pressed, moved and released by the first finger
    // while simulateMouseWithTouches is on (the default).
    bool getMouseButton(int button) const;
    bool getMouseButtonDown(int button) const;
    bool getMouseButtonUp(int button) const;
    Vec2 mousePosition() const { return mousePosition_; }
    Vec2 mouseDelta() const { return mousePosition_ - previousMousePosition_; }
    bool simulateMouseWithTouches = true;

    // Touches in the order they began; getTouch raises IndexError past touchCount().
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& getTouch(int index) const;
    std::span<const Touch> touches() const { return touches_; }

    bool getKey(Key key) const;
    bool getKeyDown(Key key) const;
    bool getKeyUp(Key key) const;
    bool anyKey() const;
    bool anyKeyDown() const;
    // Characters typed this frame (UTF-8).
    const std::string& inputString() const { return text_; }

    // Smoothed axis in -1..1 (arrow keys and WASD, or an analogue source when it is
    // pushed further); unknown names log an error once and read 0.
    float getAxis(std::string_view name) const;
    float getAxisRaw(std::string_view name) const;
    float getAxis(InputAxis axis) const;
    float getAxisRaw(InputAxis axis) const;
    KeyAxis& axisSettings(InputAxis axis) { return axes_[static_cast<int>(axis)]; }

    int screenWidth() const { return static_cast<int>(screenSize().x); }
    int screenHeight() const { return static_cast<int>(screenSize().y); }
    Vec2 screenSize() const;

    // At once, without waiting for a snapshot (start-up, tests); refused unless positive.
    void setScreenSize(int width, int height);

    InputInjector& injector() { return injector_; }

    void onInput(Runtime& rt) override;
    // Takes the snapshot with an explicit frame time (what onInput does with the frame's
    // unscaled delta time).
    void snapshot(float dt);

    // The installed input, or an idle one (nothing pressed, default screen) when none is.
    static const Input& of(const Runtime& rt);

    static constexpr float kJoystickDeadZone = 0.19f;

private:
    void beginFrame();
    // False when the event would give a control a second edge this frame.
    bool apply(const InputEvent& e);
    bool pressMouse(int button, Vec2 position, bool fromTouch);
    bool releaseMouse(int button, Vec2 position, bool fromTouch);
    Touch* findTouch(int fingerId);
    float keyDirection(InputAxis axis) const;
    int axisIndex(std::string_view name) const;

    InputInjector injector_;
    std::array<bool, kMouseButtons> mouseHeld_{};
    std::array<bool, kMouseButtons> mouseDown_{};
    std::array<bool, kMouseButtons> mouseUp_{};
    Vec2 mousePosition_;
    Vec2 previousMousePosition_;
    int pointerFinger_ = -1;  // the finger that drives button 0, or -1
    std::vector<Touch> touches_;
    std::bitset<kKeyCount> keyHeld_;
    std::bitset<kKeyCount> keyDown_;
    std::bitset<kKeyCount> keyUp_;
    std::string text_;
    std::array<KeyAxis, 2> axes_{};
    std::array<float, 2> joystick_{};
    Runtime* rt_ = nullptr;
    mutable std::vector<std::string> reportedAxes_;
};

// Installs the input module (once; later calls return the installed one). Install it
// before modules that read input in their own onInput (the UI event system does).
Input& installInput(Runtime& rt);

}  // namespace rim
