#pragma once

#include "game/flow/level_roles.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace rim {
class Camera;
}

namespace game {

// The chase camera: trails the car at a set distance and height with damping, zooms out
// when the car crosses the finish and circles the car once the level is complete. Shows a
// speed effect while the wheels are at their largest.
class CameraSmoothFollow : public rim::Component, public ChaseCameraRole {
    RIM_OBJECT(CameraSmoothFollow)
public:
    rim::Ref<rim::Transform> target;
    bool isEnableFollow = true;
    float distance = 0;
    float height = 0;
    float heightDamping = 0;
    float rotationDamping = 0;
    bool isRotateAround = false;
    rim::Ref<rim::Camera> mainCam;
    bool isCameraZoomed = false;
    rim::Ref<rim::SceneObject> speed_VFX;
    static inline rim::Ref<CameraSmoothFollow> Instance;

    static constexpr float kFinishZoomFov = 105.0f;
    static constexpr float kCompleteFov = 70.0f;
    static constexpr float kCircleRate = 10.0f;           // degrees per second
    static constexpr float kFramedAspect = 9.0f / 16.0f;  // the screen the levels are framed for

    void EnableCameraZoom();
    void OnTrigger_FinishCamAngle() override;
    void OnTrigger_SpeedVFX(bool isActive);

    void awake() override;
    void update() override;
    void lateUpdate() override;

private:
    void tweenFieldOfView(float to, float duration);
};

}  // namespace game
