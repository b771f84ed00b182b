#include "app/key_steering.h"

#include "app/input_access.h"
#include "game/flow/game_manager.h"
#include "platform/core/runtime.h"
#include "platform/input/input.h"

namespace app {

namespace {
bool levelRunning() {
    game::GameManager* gm = game::GameManager::Instance.get();
    return gm && gm->currentGameState == game::GameManager::GameState::level_started;
}
}  // namespace

int KeySteering::heldDirection(const rim::Input& input) {
    int left = input.getKey(rim::Key::LeftArrow) || input.getKey(rim::Key::A);
    int right = input.getKey(rim::Key::RightArrow) || input.getKey(rim::Key::D);
    return right - left;
}

void KeySteering::release(rim::Runtime& rt) {
    if (!dragging_) return;
    injectorOf(rt).pointerUp({x_, y_});
    dragging_ = false;
}

void KeySteering::beforeFrame(rim::Runtime& rt, int direction, float frameTime) {
    if (direction == 0 || !levelRunning()) {
        release(rt);
        return;
    }
    rim::InputInjector& in = injectorOf(rt);
    rim::Vec2 screen = rim::Input::of(rt).screenSize();
    float step = static_cast<float>(direction) * kPixelsPerSecond * frameTime;
    // The drag starts mid-screen and, lifted for a frame before it would leave the screen,
    // starts there again; the frame it starts carries no movement, as with a finger.
    if (dragging_ && (x_ + step < screen.x * 0.1f || x_ + step > screen.x * 0.9f)) {
        release(rt);
        return;
    }
    if (!dragging_) {
        x_ = screen.x * 0.5f;
        y_ = screen.y * 0.3f;
        in.pointerMove({x_, y_});
        in.pointerDown({x_, y_});
        dragging_ = true;
        return;
    }
    x_ += step;
    in.pointerMove({x_, y_});
}

}  // namespace app
