#pragma once

#include "platform/core/action_list.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "toolkit/cameras/camera_controller/multiple_targets.h"

namespace quorvel {

// Widens the main camera once at start on screens narrower than 1:2 (width to height).
class G_AddCameraAspect : public rim::Component {
    RIM_OBJECT(G_AddCameraAspect)
public:
    using CameraProjection = G_AddCameraMultipleTargets::CameraProjection;

    CameraProjection projection = CameraProjection::Nothing;  // the kind it adapted
    float newFieldOfView = 0;                                 // degrees
    float newOrthographSize = 0;
    rim::ActionList triggerEvent;
    rim::Ref<rim::Camera> mainCamera;

    void start() override;
};

}  // namespace quorvel
