#include "app/autoplay.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/script_player.h"
#include "game/flow/game_manager.h"
#include "game/run/player_controller.h"
#include "game/run/run_layers.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "app/input_access.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace app {

namespace {

// A visible, pressable button whose click list calls an operation with this name.
rim::Button* buttonCalling(rim::Runtime& rt, std::string_view op) {
    rim::Button* found = nullptr;
    rt.forEachObject([&](rim::SceneObject& o) {
        if (found || !o.activeInHierarchy()) return;
        auto* b = o.getComponent<rim::Button>();
        if (!b || !b->isActiveAndEnabled() || !b->interactable()) return;
        for (const rim::ActionCall& c : b->onClick.calls)
            if (c.operation == op) found = b;
    });
    return found;
}

bool centreOf(rim::Button& b, float& x, float& y) {
    auto* rect = b.getComponent<rim::RectTransform>();
    if (!rect) return false;
    rim::Rect r = rect->worldRect();
    x = r.x + r.width * 0.5f;
    y = r.y + r.height * 0.5f;
    return r.width > 0 && r.height > 0;
}

// Where the car should be across the lane: towards the nearest pickup ahead, away from
// breakers and walls the wheels cannot afford.
float chooseLaneX(rim::Runtime& rt, const game::PlayerController& car) {
    rim::Vec3 p = car.transform().position();
    float best = p.x, bestScore = -1e9f;
    for (float x = -4.0f; x <= 4.01f; x += 1.0f) {
        float score = -std::fabs(x - p.x) * 0.2f;
        rt.forEachObject([&](rim::SceneObject& o) {
            if (!o.activeInHierarchy()) return;
            int layer = o.layer();
            rim::Vec3 q = o.transform().position();
            float ahead = q.z - p.z;
            if (ahead < 2.0f || ahead > 35.0f || std::fabs(q.x - x) > 1.2f) return;
            float near = 1.0f - ahead / 40.0f;
            if (layer == game::layers::kCollectible) score += 3.0f * near;
            if (layer == game::layers::kSpeedBreaker) score -= 4.0f * near;
            if (layer == game::layers::kBrickWall && car.wheelCurrentScale < 2.5f) score -= 6.0f * near;
        });
        if (score > bestScore) {
            bestScore = score;
            best = x;
        }
    }
    return best;
}

}  // namespace

void Autoplay::beforeFrame(rim::Runtime& rt) {
    rim::InputInjector& in = injectorOf(rt);
    rim::Vec2 screen = rim::Input::of(rt).screenSize();
    if (releaseNext_) {
        in.pointerUp({pointerX_, pointerY_});
        releaseNext_ = false;
        return;
    }
    if (cooldown_ > 0) {
        --cooldown_;
        return;
    }
    auto tap = [&](rim::Button* b) {
        if (!b || !centreOf(*b, pointerX_, pointerY_)) return false;
        if (pressed_) in.pointerUp({pointerX_, pointerY_});
        pressed_ = false;
        in.pointerMove({pointerX_, pointerY_});
        in.pointerDown({pointerX_, pointerY_});
        releaseNext_ = true;
        cooldown_ = 20 + random_.range(0, 20);
        return true;
    };

    game::GameManager* gm = game::GameManager::Instance.get();
    if (!gm) return;
    using S = game::GameManager::GameState;
    switch (gm->currentGameState) {
        case S::game_idle:
            // Now and then an upgrade first, when one can be bought.
            if (random_.value() < 0.3f) {
                rim::Button* up = buttonCalling(rt, random_.value() < 0.5f ? "OnTrigger_UpgradeSmashPower"
                                                                          : "OnTrigger_UpgradeMaximumWall");
                if (tap(up)) return;
            }
            tap(buttonCalling(rt, "OnTrigger_PlayGame"));
            return;
        case S::level_complete:
            tap(buttonCalling(rt, "OnTrigger_LoadNextLevel"));
            return;
        case S::level_failed:
            tap(buttonCalling(rt, "OnTrigger_ReloadCurrentLevel"));
            return;
        case S::level_started: {
            game::PlayerController* car = game::PlayerController::Instance.get();
            if (!car) return;
            if (std::getenv("AP_DEBUG") && rt.time().frameCount() % 15 == 0) {
                rim::Vec3 p = car->transform().position();
                std::fprintf(stderr, "DBG t=%.2f z=%.1f x=%.2f y=%.2f wheel=%.2f\n", rt.time().time(), p.z, p.x, p.y, car->wheelCurrentScale);
            }
            float target = chooseLaneX(rt, *car);
            float dx = target - car->transform().position().x;
            // A finger kept down, moved a little each frame: the per-frame movement steers.
            float step = std::fmax(-6.0f, std::fmin(6.0f, dx * 3.0f));
            if (!pressed_ || pointerX_ + step < screen.x * 0.1f || pointerX_ + step > screen.x * 0.9f) {
                if (pressed_) in.pointerUp({pointerX_, pointerY_});
                pointerX_ = screen.x * 0.5f;
                pointerY_ = screen.y * 0.25f;
                in.pointerMove({pointerX_, pointerY_});
                in.pointerDown({pointerX_, pointerY_});
                pressed_ = true;
                return;
            }
            pointerX_ += step;
            in.pointerMove({pointerX_, pointerY_});
            return;
        }
        default:
            return;
    }
}

}  // namespace app
