/*
 * Adjusts the main camera once for tall screens, setting the orthographic size or the field of
 * view according to the camera's current mode, then records that mode and fires the event.
 */
#include "toolkit/cameras/camera_controller/camera_aspect.h"

#include "platform/core/gui.h"
#include "platform/core/reflect/type_builder.h"

namespace quorvel {

RIM_REGISTER(G_AddCameraAspect, rim::Component, "Quorvel.CameraController.G_AddCameraAspect") {
    t.field("projection", &G_AddCameraAspect::projection);
    t.field("newFieldOfView", &G_AddCameraAspect::newFieldOfView);
    t.field("newOrthographSize", &G_AddCameraAspect::newOrthographSize);
    t.field("triggerEvent", &G_AddCameraAspect::triggerEvent);
    t.hidden("mainCamera", &G_AddCameraAspect::mainCamera);
}

void G_AddCameraAspect::start() {
    mainCamera = rim::Camera::main(runtime());
    rim::Camera* cam = mainCamera.get();
    if (!cam) return;
    const rim::Vec2 screen = rim::Gui::screenSize(runtime());
    // Height is tested first to avoid dividing by zero. 1080 by 2400 gives 0.45 and is tall; 1080
    // by 1920 gives 0.5625 and is not.
    const bool tall = screen.y > 0 && screen.x / screen.y < 0.5f;
    if (!tall) return;
    if (cam->orthographic()) {
        cam->setOrthographicSize(newOrthographSize);
        projection = CameraProjection::Orthographic;
    } else {
        cam->setFieldOfView(newFieldOfView);
        projection = CameraProjection::Perspactive;
    }
    triggerEvent.invoke();
}

}  // namespace quorvel
