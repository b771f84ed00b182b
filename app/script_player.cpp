#include "app/script_player.h"

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "app/input_access.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"

namespace app {

bool screenPositionOf(rim::Runtime& rt, const std::string& name, float& x, float& y) {
    rim::SceneObject* o = rt.find(name);
    if (!o) return false;
    if (auto* rect = o->getComponent<rim::RectTransform>()) {
        rim::Rect r = rect->worldRect();
        x = r.x + r.width * 0.5f;
        y = r.y + r.height * 0.5f;
        return true;
    }
    rim::Camera* cam = rim::Camera::main(rt);
    if (!cam) return false;
    rim::Vec3 s = cam->worldToScreenPoint(o->transform().position());
    if (s.z <= 0) return false;  // behind the camera
    x = s.x;
    y = s.y;
    return true;
}

void ScriptPlayer::beforeFrame(rim::Runtime& rt, float dt) {
    rim::InputInjector& in = injectorOf(rt);
    rim::Vec2 screen = rim::Input::of(rt).screenSize();
    if (releaseTap_) {
        in.pointerUp({tapX_, tapY_});
        releaseTap_ = false;
        return;  // the release takes this frame
    }
    if (swiping_) {
        swipeLeft_ -= dt;
        double done = swipeTotal_ > 0 ? 1.0 - std::max(0.0, swipeLeft_) / swipeTotal_ : 1.0;
        rim::Vec2 p{swipeStartX_ + swipeDx_ * static_cast<float>(done), swipeY_};
        in.pointerMove(p);
        if (swipeLeft_ <= 0) {
            in.pointerUp(p);
            swiping_ = false;
        }
        return;
    }
    if (waitLeft_ > 0) {
        waitLeft_ -= dt;
        if (waitLeft_ > 1e-9) return;
        waitLeft_ = 0;
    }
    while (next_ < commands_.size()) {
        const ScriptCommand& c = commands_[next_++];
        using K = ScriptCommand::Kind;
        switch (c.kind) {
            case K::Wait:
                waitLeft_ = c.seconds;
                return;
            case K::Tap:
                if (!screenPositionOf(rt, c.name, tapX_, tapY_)) {
                    rim::Log::warning("script line " + std::to_string(c.line) + ": tap " + c.name +
                                      ": nothing of that name shows on screen");
                    continue;
                }
                in.pointerMove({tapX_, tapY_});
                in.pointerDown({tapX_, tapY_});
                releaseTap_ = true;
                return;
            case K::Press:
                in.pointerMove({c.x, c.y});
                in.pointerDown({c.x, c.y});
                return;
            case K::Move:
                in.pointerMove({c.x, c.y});
                return;
            case K::Release: {
                rim::Vec2 p = rim::Input::of(rt).mousePosition();
                in.pointerUp(p);
                return;
            }
            case K::Swipe:
                swipeStartX_ = screen.x * 0.5f - c.dx * 0.5f;
                swipeY_ = screen.y * 0.3f;
                swipeDx_ = c.dx;
                swipeTotal_ = swipeLeft_ = c.seconds;
                swiping_ = true;
                in.pointerMove({swipeStartX_, swipeY_});
                in.pointerDown({swipeStartX_, swipeY_});
                return;
            case K::Key: {
                rim::Key k = rim::keyFromName(c.name);
                if (k == rim::Key::None) {
                    rim::Log::warning("script line " + std::to_string(c.line) + ": no key named " +
                                      c.name);
                    continue;
                }
                if (c.on)
                    in.keyDown(k);
                else
                    in.keyUp(k);
                continue;
            }
            case K::Autoplay:
                autoplay_ = c.on;
                continue;
            case K::Quit:
                quit_ = true;
                return;
        }
    }
}

}  // namespace app
