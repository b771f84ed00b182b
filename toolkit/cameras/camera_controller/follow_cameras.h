#pragma once

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "toolkit/core/variables/references.h"

namespace quorvel {

// Cameras that follow one target. Separate from the game's own chase camera.

// A damped chase camera behind and above its target; it publishes itself on wake.
class G_AddCameraSmoothFollow : public rim::Component {
    RIM_OBJECT(G_AddCameraSmoothFollow)
public:
    Reference_Boolean isEnableFollow;
    rim::Ref<rim::Transform> target;  // empty on wake: the object tagged "Player"
    Reference_Float distance;
    Reference_Float height;
    Reference_Float heightDamping;
    Reference_Float rotationDamping;
    static rim::Ref<G_AddCameraSmoothFollow> Instance;

    void awake() override;
    void lateUpdate() override;
};

// Eases towards its target in x and y in the physics tick, while its condition holds.
class G_AddCameraSmoothFollow_2D : public rim::Component {
    RIM_OBJECT(G_AddCameraSmoothFollow_2D)
public:
    rim::Ref<rim::SceneObject> target;
    Reference_Vector3 offset;
    Reference_Boolean condition;
    rim::Vec3 targetPos;
    float interpVelocity = 0;

    void start() override;
    void fixedUpdate() override;
};

// Moves straight towards a fixed offset from its target at a set speed.
class G_AddCameraAccurateFollow : public rim::Component {
    RIM_OBJECT(G_AddCameraAccurateFollow)
public:
    Reference_Boolean isEnableFollow;
    float distanceDamping = 0;  // units per second
    float rotationDamping = 0;  // not read
    rim::Vec3 offset;
    float maxZoom = 40;    // not read
    float zoomSmooth = 5;  // not read
    bool isEnableCamZoom = false;
    rim::Ref<rim::Transform> target;

    void onEnable() override;
    void start() override;
    void lateUpdate() override;
    void OnTriggerChangeTarget(rim::Transform* newTarget);
};

// Moves the main camera after its target, axis by axis, only while the target is inside
// a box on that axis.
class G_AddCameraFollowInRange : public rim::Component {
    RIM_OBJECT(G_AddCameraFollowInRange)
public:
    Reference_Float moveSmooth;  // smoothing time, seconds
    Reference_String targetTag;
    Reference_Vector3 offset;
    Reference_Vector3 minRange;
    Reference_Vector3 maxRange;
    rim::Ref<rim::Camera> mainCamera;
    rim::Ref<rim::SceneObject> target;
    rim::Vec3 velocity;
    float posX = 0;
    float posY = 0;
    float posZ = 0;

    void onEnable() override;
    void lateUpdate() override;

private:
    rim::SceneObject* findTarget() const;
};

}  // namespace quorvel
