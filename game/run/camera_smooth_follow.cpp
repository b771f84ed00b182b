/*
 * Steers the chase camera through a run. awake settles the target and the main camera, update
 * drives the circling and the speed effect, and lateUpdate keeps the camera behind the target
 * while isEnableFollow holds. The finish methods change flags that those two read and start
 * field-of-view tweens on mainCam, so awake has to come before them.
 */
#include "game/run/camera_smooth_follow.h"

#include "game/flow/game_manager.h"
#include "game/flow/single_instance.h"
#include "game/run/player_controller.h"
#include "game/run/run_services.h"
#include "platform/core/errors.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/tween/tweens.h"

namespace game {

RIM_REGISTER(CameraSmoothFollow, rim::Component, "CameraSmoothFollow") {
    t.field("target", &CameraSmoothFollow::target);
    t.field("isEnableFollow", &CameraSmoothFollow::isEnableFollow);
    t.field("distance", &CameraSmoothFollow::distance);
    t.field("height", &CameraSmoothFollow::height);
    t.field("heightDamping", &CameraSmoothFollow::heightDamping);
    t.field("rotationDamping", &CameraSmoothFollow::rotationDamping);
    t.hidden("isRotateAround", &CameraSmoothFollow::isRotateAround);
    t.hidden("mainCam", &CameraSmoothFollow::mainCam);
    t.hidden("isCameraZoomed", &CameraSmoothFollow::isCameraZoomed);
    t.field("speed_VFX", &CameraSmoothFollow::speed_VFX);
    t.op("EnableCameraZoom", &CameraSmoothFollow::EnableCameraZoom);
    t.op("OnTrigger_FinishCamAngle", &CameraSmoothFollow::OnTrigger_FinishCamAngle);
    t.op("OnTrigger_SpeedVFX", &CameraSmoothFollow::OnTrigger_SpeedVFX);
}

namespace {

// Casts the game manager's player reference to the concrete class; a component of another type
// raises the missing-reference error instead of passing a null on to update.
PlayerController& scenePlayer() {
    auto* player =
        dynamic_cast<PlayerController*>(GameManager::Instance->playerController.require());
    if (!player) rim::throwMissingReference("PlayerController");
    return *player;
}

}  // namespace

void CameraSmoothFollow::awake() {
    rim::Runtime& rt = runtime();
    rt.time().setTargetFrameRate(60);
    // A target set beforehand wins. With neither a target nor a player in the scene it stays null,
    // and lateUpdate then does nothing.
    if (!target) {
        if (auto* player = rt.findObjectOfType<PlayerController>()) target = &player->transform();
    }
    if (speed_VFX) speed_VFX->setActive(false);
    publishLast(Instance, this);
    Published<ChaseCameraRole>::publishLast(*this, *this);
    rim::Camera* cam = rim::Camera::main(rt);
    // The main camera may sit on this object and not be enabled yet while we wake.
    if (!cam) cam = getComponent<rim::Camera>();
    mainCam = cam;
    // The levels are framed for a 9:16 portrait screen. A narrower phone sees more height
    // instead of losing the road's edges; a wider screen keeps the height and sees more of
    // the scenery beside the road.
    if (cam) cam->setMinimumAspect(kFramedAspect);
}

void CameraSmoothFollow::update() {
    PlayerController& player = scenePlayer();
    // Scaling by the frame time keeps the speed independent of the frame rate: at 10 degrees per
    // second a full circle takes 36 seconds.
    if (isRotateAround)
        transform().rotateAround(player.transform().position(), rim::Vec3::up(),
                                 kCircleRate * time().deltaTime());
    // The collider takes a new size at once, while the wheel models overshoot it by 0.25 during
    // their growth tween, so the collider gives the steadier reading.
    bool atMaximum = rim::at(player.wheelsColliders, 0)->localScale().x >= player.maxWheelSize;
    speed_VFX->setActive(atMaximum);
}

void CameraSmoothFollow::lateUpdate() {
    if (!target || !isEnableFollow) return;
    rim::Transform& goal = *target;
    rim::Transform& self = transform();
    float dt = time().deltaTime();
    float wantedYaw = goal.eulerAngles().y;
    float wantedHeight = goal.position().y + height;
    // lerpAngle turns the short way round: from 350 to 10 degrees it covers 20 degrees forward,
    // not 340 back.
    float yaw = rim::mathf::lerpAngle(self.eulerAngles().y, wantedYaw, rotationDamping * dt);
    float y = rim::mathf::lerp(self.position().y, wantedHeight, heightDamping * dt);
    // Only yaw enters the offset, so the car's pitch and roll do not swing the camera. At yaw 0
    // and distance 10 the offset is (0, 0, 10), and subtracting it puts the camera 10 behind.
    rim::Vec3 behind = rim::Quat::euler(0, yaw, 0) * rim::Vec3::forward() * distance;
    rim::Vec3 p = goal.position() - behind;
    p.y = y;
    self.setPosition(p);
}

void CameraSmoothFollow::tweenFieldOfView(float to, float duration) {
    rim::Camera& cam = *mainCam;
    // The tween runs on after this call and may outlast the camera, so both callbacks hold a
    // reference and test it before use.
    rim::Ref<rim::Camera> ref = &cam;
    tweens(runtime())
        .to([ref] { return ref ? ref->fieldOfView() : 0.0f; },
            [ref](float fov) {
                if (ref) ref->setFieldOfView(fov);
            },
            to, duration)
        .target(&cam);
}

void CameraSmoothFollow::EnableCameraZoom() {
    // Repeated calls must not start the zoom again, for it would compete with the later tween to
    // kCompleteFov.
    if (isCameraZoomed) return;
    isCameraZoomed = true;
    tweenFieldOfView(kFinishZoomFov, 1.0f);
}

void CameraSmoothFollow::OnTrigger_FinishCamAngle() {
    tweenFieldOfView(kCompleteFov, 5.0f);
    isRotateAround = true;
    // Following has to stop here, or lateUpdate would move the camera back behind the car each
    // frame and undo the circling.
    isEnableFollow = false;
}

// The setting holds until the next update, which sets the effect again from the wheel size.
void CameraSmoothFollow::OnTrigger_SpeedVFX(bool isActive) {
    speed_VFX->setActive(isActive);
}

}  // namespace game
