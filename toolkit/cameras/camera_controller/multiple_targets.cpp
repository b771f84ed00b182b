/*
 * Frames a changing group of objects with the main camera and lets objects join or leave that
 * group. On enable a G_AddCameraTarget finds the camera component and, by its type, registers
 * itself, becomes the default target or starts a repeated distance check. While the list has
 * entries, each late update first moves the camera and then zooms it, with the bounds computed
 * afresh from the list. Both steps ease, so a target that joins or leaves shifts the view
 * gradually.
 */
#include "toolkit/cameras/camera_controller/multiple_targets.h"

#include <algorithm>
#include <cmath>

#include "platform/core/reflect/type_builder.h"

namespace quorvel {

RIM_ENUM_NAMES(G_AddCameraMultipleTargets::CameraProjection, "CameraProjection",
               ({{"Nothing", 0}, {"Perspactive", 1}, {"Orthographic", 2}}));
RIM_ENUM_NAMES(G_AddCameraTarget::TargetType, "TargetType",
               ({{"Nothing", 0}, {"Normal", 1}, {"Default", 2}, {"Booth", 3}}));

RIM_REGISTER(G_AddCameraMultipleTargets, rim::Component,
             "Quorvel.CameraController.G_AddCameraMultipleTargets") {
    using C = G_AddCameraMultipleTargets;
    t.field("projection", &C::projection);
    t.field("targetList", &C::targetList);
    t.field("offset", &C::offset);
    t.field("maxDistance", &C::maxDistance);
    t.field("moveSmooth", &C::moveSmooth);
    t.field("minZoom", &C::minZoom);
    t.field("maxZoom", &C::maxZoom);
    t.field("zoomLimiter", &C::zoomLimiter);
    t.hidden("mainCamera", &C::mainCamera);
    t.hidden("smoothVelocity", &C::smoothVelocity);
    t.field("defaultTarget", &C::defaultTarget);
    t.hidden("lastCenterPoint", &C::lastCenterPoint);
    t.hidden("centerPoint", &C::centerPoint);
    t.hidden("isCenterChanges", &C::isCenterChanges);
    t.op("OnRegisterAsTarget", &C::OnRegisterAsTarget);
    t.op("OnRemoveAsTarget", &C::OnRemoveAsTarget);
    t.op("SetAsDefaultTarget", &C::SetAsDefaultTarget);
    t.op("TriggerMoveCamera", &C::TriggerMoveCamera);
    t.op("TriggerCameraZoom", &C::TriggerCameraZoom);
}
RIM_REGISTER(G_AddCameraTarget, rim::Component, "Quorvel.CameraController.G_AddCameraTarget") {
    t.field("selectTargetType", &G_AddCameraTarget::selectTargetType);
    t.field("targetDistance", &G_AddCameraTarget::targetDistance);
    t.field("frequency", &G_AddCameraTarget::frequency);
    t.hidden("multipleTargets", &G_AddCameraTarget::multipleTargets);
    t.op("TriggerCheckDistance", &G_AddCameraTarget::TriggerCheckDistance);
}

// ---- G_AddCameraMultipleTargets ----

void G_AddCameraMultipleTargets::onEnable() {
    mainCamera = rim::Camera::main(runtime());
    // With Nothing selected the camera keeps the mode it has, and TriggerCameraZoom leaves its
    // zoom alone too.
    if (projection == CameraProjection::Orthographic) mainCamera->setOrthographic(true);
    if (projection == CameraProjection::Perspactive) mainCamera->setOrthographic(false);
}

void G_AddCameraMultipleTargets::lateUpdate() {
    if (targetList.empty()) return;  // the camera keeps its place and zoom
    TriggerMoveCamera();
    TriggerCameraZoom();
}

// Duplicates are ignored because the distance check calls this again at each interval while its
// object is near. A single removal is therefore enough to take a target out.
void G_AddCameraMultipleTargets::OnRegisterAsTarget(rim::Transform* target) {
    for (const auto& t : targetList)
        if (t.get() == target) return;
    targetList.emplace_back(target);
}

void G_AddCameraMultipleTargets::OnRemoveAsTarget(rim::Transform* target) {
    auto it = std::find_if(targetList.begin(), targetList.end(),
                           [&](const rim::Ref<rim::Transform>& t) { return t.get() == target; });
    // A transform that isn't listed is passed over, which is the usual case for an object that
    // stays out of range.
    if (it != targetList.end()) targetList.erase(it);
}

void G_AddCameraMultipleTargets::SetAsDefaultTarget(rim::Transform* target) {
    defaultTarget = target;
}

rim::Vec3 G_AddCameraMultipleTargets::GetDefaultTargetPosition() const {
    rim::Transform* t = defaultTarget.get();
    // With no default target, distances are measured from the world origin.
    return t ? t->position() : rim::Vec3{};
}

rim::Bounds G_AddCameraMultipleTargets::targetBounds() const {
    // A target gone from the scene raises, and the tick is abandoned and logged.
    rim::Bounds b(rim::at(targetList, 0)->position(), {});
    for (const auto& t : targetList) b.encapsulate(t->position());
    return b;
}

rim::Vec3 G_AddCameraMultipleTargets::GetCenterPoint() const {
    // A lone target gives way to the default one, even when the two differ. From two targets on,
    // the default counts only if it is in the list itself.
    if (targetList.size() == 1 && defaultTarget) return defaultTarget->position();
    return targetBounds().center;
}

float G_AddCameraMultipleTargets::GetMaxDistance() const {
    // Only x counts: targets 3 apart in x and 20 apart in z have a spread of 3.
    return targetBounds().size().x;
}

float G_AddCameraMultipleTargets::WantedZoom() const {
    // A spread of 8 with a limiter of 40 gives 0.2; between zooms of 10 and 60 that asks for 20.
    float share = GetMaxDistance() / zoomLimiter.Value();
    // No limiter and no spread would give 0/0 and carry NaN into the camera.
    if (std::isnan(share)) share = 0;
    return rim::mathf::lerp(minZoom.Value(), maxZoom.Value(), share);
}

void G_AddCameraMultipleTargets::TriggerMoveCamera() {
    rim::Transform& cam = mainCamera->transform();
    centerPoint = GetCenterPoint() + offset.Value();
    const float dt = time().deltaTime();
    // The smoothing time is moveSmooth frames long: 10 at a frame time of 0.02 makes 0.2 seconds.
    cam.setPosition(
        rim::Vec3::smoothDamp(cam.position(), centerPoint, smoothVelocity, dt * moveSmooth, dt));
}

void G_AddCameraMultipleTargets::TriggerCameraZoom() {
    if (projection == CameraProjection::Nothing) return;
    rim::Camera& cam = *mainCamera;
    const float wanted = WantedZoom();
    // The frame time serves as the lerp share, so at 0.02 the zoom closes 2 percent of the
    // remaining gap per frame.
    const float dt = time().deltaTime();
    if (projection == CameraProjection::Orthographic)
        cam.setOrthographicSize(rim::mathf::lerp(cam.orthographicSize(), wanted, dt));
    else
        cam.setFieldOfView(rim::mathf::lerp(cam.fieldOfView(), wanted, dt));
}

// ---- G_AddCameraTarget ----

void G_AddCameraTarget::onEnable() {
    multipleTargets = runtime().findObjectOfType<G_AddCameraMultipleTargets>();
    switch (selectTargetType) {
        // Booth is both the point that others measure from and a listed target, with no distance
        // check. Default is only the former and does not enter the list.
        case TargetType::Booth:
            multipleTargets->SetAsDefaultTarget(&transform());
            multipleTargets->OnRegisterAsTarget(&transform());
            break;
        case TargetType::Default:
            multipleTargets->SetAsDefaultTarget(&transform());
            break;
        case TargetType::Normal:
            TriggerCheckDistance();
            // The name must match the one registered with t.op above. The interval is read once,
            // so a changed frequency counts from the next enable.
            invokeRepeating("TriggerCheckDistance", 0, frequency.Value());
            break;
        case TargetType::Nothing:
            break;
    }
}

void G_AddCameraTarget::TriggerCheckDistance() {
    G_AddCameraMultipleTargets* mt = multipleTargets.get();
    if (!mt) return;
    const float d = rim::Vec3::distance(transform().position(), mt->GetDefaultTargetPosition());
    const float limit = targetDistance.Value();
    // With a limit of 10, an object at 9.9 joins and one at 10.1 leaves. At exactly 10 neither
    // test holds and its membership stays as it was.
    if (d < limit) mt->OnRegisterAsTarget(&transform());
    if (d > limit) mt->OnRemoveAsTarget(&transform());
}

}  // namespace quorvel
