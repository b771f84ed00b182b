// What the player car does when it enters the track's trigger volumes, told apart by the
// layer of the volume's scene object.

#include "game/flow/game_manager.h"
#include "game/flow/single_instance.h"
#include "game/run/bricks_wall.h"
#include "game/run/camera_smooth_follow.h"
#include "game/run/component_lookup.h"
#include "game/run/player_collective.h"
#include "game/run/player_controller.h"
#include "game/run/run_layers.h"
#include "game/run/run_roles.h"
#include "game/run/run_services.h"
#include "game/run/smesh_car.h"
#include "game/run/speed_breaker.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/services/haptics.h"

namespace game {

void PlayerController::onTriggerEnter(rim::Collider& other) {
    rim::SceneObject& hit = other.sceneObject();
    rim::Runtime& rt = runtime();
    int layer = hit.layer();
    // Remembered before the case runs, so that a stall warning from watchProgress can name this
    // obstacle and how long ago it was met. Pick-ups, the finish and the wall marker are not
    // recorded.
    if (layer == layers::kSpeedBreaker || layer == layers::kParkedCar ||
        layer == layers::kBrickWall || layer == layers::kMiddleBlock)
        touched(hit);
    switch (layer) {
        case layers::kSpeedBreaker:
            haptic(rt, rim::HapticPattern::LightImpact);
            Trigger_ScaleDown(requireComponent<SpeedBreaker>(hit).scaleDownValue());
            break;
        case layers::kCollectible:
            collect(requireComponent<PlayerCollective>(hit));
            break;
        case layers::kParkedCar: {
            SmeshCar& car = requireComponent<SmeshCar>(hit);
            // The flag sits on the parked car, so entering its volume a second time costs no more
            // wheel size, while the next car still does.
            if (!car.scaledDown) {
                car.scaledDown = true;
                Trigger_ScaleDown_Smash();
            }
            break;
        }
        case layers::kFinishTrigger:
            // Crossing the finish does not end the level: Checking_IsLevelComplete does that
            // later, once the car has come to rest. From here on watchProgress no longer looks for
            // stalls, and ResetRotation tightens its limits from 80 to 45 degrees of tilt and from
            // 45 to 10 of yaw.
            LevelComplete = true;
            hit.setActive(false);
            cameraSmoothFollow->EnableCameraZoom();
            startRoutine(ReduceBoundary(0));
            break;
        case layers::kBrickWall: {
            haptic(rt, rim::HapticPattern::HeavyImpact);
            BricksWall& wall = requireComponent<BricksWall>(hit);
            // The wall gets the wheel scale as it is at the impact, so this must come before
            // Trigger_ScaleDown.
            wall.OnTrigger_WallBreakingExplotion(
                transform().position(), rim::at(wheelsMesh, 0)->localScale(), maxWheelSize);
            Trigger_ScaleDown(wall.scaleDownValue());
            break;
        }
        case layers::kMiddleBlock:
            haptic(rt, rim::HapticPattern::HeavyImpact);
            // Replaces the whole velocity, sideways and falling speed included, with 15 units per
            // second back up the track. fixedUpdate gives no steering push until the car moves
            // forward again.
            rigidbody->setVelocity({0, 0, -15});
            rigidbody->addTorque({10000, 0, 0}, rim::ForceMode::Force);
            rim::Log::info("collided with middle blcok!!!");
            break;
        case layers::kMaximumWallMarker:
            Published<RunScreenRole>::require().EnableUpdateMaxWallImage();
            break;
        default:
            break;
    }
}

void PlayerController::collect(PlayerCollective& collective) {
    collective.OnTriggerDetectedPlayerHit();
    CollectiveType type = collective.selectCollectiveType;
    if (type == CollectiveType::Money) {
        RunScreenRole& screen = Published<RunScreenRole>::require();
        screen.CashCollectedInThisLevel += 1;
        // On a bonus level one money pick-up therefore counts as 2.
        if (GameManager::Instance->bonusLevel) screen.CashCollectedInThisLevel += 1;
    }
    if (type == CollectiveType::NormalWheel || type == CollectiveType::PowerWheel) {
        Published<RunScreenRole>::require().TireCollectedInThisLevel += 1;
        Trigger_ScaleUp(collective.scaleUpValue());
    }
    // Comes last so that the panel shows the counters just raised; it runs for every pick-up type.
    Published<RunScreenRole>::require().UpdateCollectableTexts();
}

}  // namespace game
