// The safety net under the player car: a car that stops making its way forward before the
// finish fails the level, as running out of wheel size does, rather than leaving the game
// waiting for ever. The warning names where it stuck and what it last met, to find the
// cause.

#include <cstdio>
#include <string>

#include "game/flow/game_manager.h"
#include "game/run/player_controller.h"
#include "game/run/run_layers.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/rigidbody.h"

namespace game {

namespace {

const char* obstacleKind(int layer) {
    switch (layer) {
        case layers::kSpeedBreaker:
            return "speed breaker";
        case layers::kParkedCar:
            return "parked car";
        case layers::kBrick:
            return "brick";
        case layers::kBrickWall:
            return "brick wall";
        case layers::kMiddleBlock:
            return "middle block";
        case layers::kFlungTyre:
            return "flung tyre";
        default:
            return "scenery";
    }
}

}  // namespace

void PlayerController::touched(rim::SceneObject& obstacle) {
    lastObstacle_ = &obstacle;
    lastObstacleLayer_ = obstacle.layer();
    lastObstacleTime_ = time().timeAsDouble();
}

void PlayerController::onCollisionEnter(const rim::Collision& collision) {
    // The road and the ground are on the default layer; everything else the car bumps
    // into (loose bricks, flung tyres, walls) may be what holds it.
    rim::SceneObject& other = collision.gameObject();
    if (other.layer() != 0) touched(other);
}

void PlayerController::watchProgress(float dt) {
    GameManager& gm = *GameManager::Instance;
    if (gm.currentGameState != GameManager::GameState::level_started || LevelComplete) {
        stall_.reset();
        return;
    }
    rim::Vec3 p = rigidbody->position();
    StallWatch::Verdict verdict = stall_.tick(p, dt);
    if (verdict == StallWatch::Verdict::Driving) return;

    const char* why = "";
    char rule[64];
    switch (verdict) {
        case StallWatch::Verdict::AtRest:
            std::snprintf(rule, sizeof rule, "below %.1f m/s for %.0f s", StallWatch::kMinSpeed,
                          StallWatch::kRestWindow);
            why = rule;
            break;
        case StallWatch::Verdict::Lost:
            std::snprintf(rule, sizeof rule, "no further down the track for %.0f s",
                          StallWatch::kLostWindow);
            why = rule;
            break;
        default:
            why = "fallen off the road";
            break;
    }
    rim::Scene* scene = runtime().activeScene();
    char where[128];
    std::snprintf(where, sizeof where, " at (%.2f, %.2f, %.2f) with wheels of %.2f: ", p.x, p.y,
                  p.z, wheelCurrentScale);
    std::string text = "Car stuck on " + (scene ? scene->name() : std::string("?")) + where + why;
    if (lastObstacleLayer_ < 0) {
        text += "; no obstacle touched";
    } else {
        char ago[48];
        std::snprintf(ago, sizeof ago, " (%.1f s before)",
                      time().timeAsDouble() - lastObstacleTime_);
        text += std::string("; last obstacle touched: ") + obstacleKind(lastObstacleLayer_) + " " +
                (lastObstacle_ ? lastObstacle_->name() : std::string("(destroyed)")) + ago;
    }
    rim::Log::warning(text + "; the level fails");
    stall_.reset();
    failLevel();
}

}  // namespace game
