/*
 * Moves cameras after a target in four independent ways, each with its own state. A target is
 * assigned in the scene, handed over by a call or looked up by tag, and a tick without one moves
 * nothing. Three of the components work in lateUpdate and the 2D one in the physics tick. Three
 * move the object they sit on, while the in-range one moves the main camera.
 */
#include "toolkit/cameras/camera_controller/follow_cameras.h"

#include "platform/core/reflect/type_builder.h"

namespace quorvel {

rim::Ref<G_AddCameraSmoothFollow> G_AddCameraSmoothFollow::Instance;

RIM_REGISTER(G_AddCameraSmoothFollow, rim::Component,
             "Quorvel.CameraController.G_AddCameraSmoothFollow") {
    t.field("isEnableFollow", &G_AddCameraSmoothFollow::isEnableFollow);
    t.field("target", &G_AddCameraSmoothFollow::target);
    t.field("distance", &G_AddCameraSmoothFollow::distance);
    t.field("height", &G_AddCameraSmoothFollow::height);
    t.field("heightDamping", &G_AddCameraSmoothFollow::heightDamping);
    t.field("rotationDamping", &G_AddCameraSmoothFollow::rotationDamping);
}
RIM_REGISTER(G_AddCameraSmoothFollow_2D, rim::Component,
             "Quorvel.CameraController.G_AddCameraSmoothFollow_2D") {
    t.field("target", &G_AddCameraSmoothFollow_2D::target);
    t.field("offset", &G_AddCameraSmoothFollow_2D::offset);
    t.field("condition", &G_AddCameraSmoothFollow_2D::condition);
    t.hidden("targetPos", &G_AddCameraSmoothFollow_2D::targetPos);
    t.hidden("interpVelocity", &G_AddCameraSmoothFollow_2D::interpVelocity);
}
RIM_REGISTER(G_AddCameraAccurateFollow, rim::Component,
             "Quorvel.CameraController.G_AddCameraAccurateFollow") {
    t.field("isEnableFollow", &G_AddCameraAccurateFollow::isEnableFollow);
    t.field("distanceDamping", &G_AddCameraAccurateFollow::distanceDamping);
    t.field("rotationDamping", &G_AddCameraAccurateFollow::rotationDamping);
    t.field("offset", &G_AddCameraAccurateFollow::offset);
    t.field("maxZoom", &G_AddCameraAccurateFollow::maxZoom);
    t.field("zoomSmooth", &G_AddCameraAccurateFollow::zoomSmooth);
    t.hidden("isEnableCamZoom", &G_AddCameraAccurateFollow::isEnableCamZoom);
    t.hidden("target", &G_AddCameraAccurateFollow::target);
    t.op("OnTriggerChangeTarget", &G_AddCameraAccurateFollow::OnTriggerChangeTarget);
}
RIM_REGISTER(G_AddCameraFollowInRange, rim::Component,
             "Quorvel.CameraController.G_AddCameraFollowInRange") {
    t.field("moveSmooth", &G_AddCameraFollowInRange::moveSmooth);
    t.field("targetTag", &G_AddCameraFollowInRange::targetTag);
    t.field("offset", &G_AddCameraFollowInRange::offset);
    t.field("minRange", &G_AddCameraFollowInRange::minRange);
    t.field("maxRange", &G_AddCameraFollowInRange::maxRange);
    t.hidden("mainCamera", &G_AddCameraFollowInRange::mainCamera);
    t.hidden("target", &G_AddCameraFollowInRange::target);
    t.hidden("velocity", &G_AddCameraFollowInRange::velocity);
    t.hidden("posX", &G_AddCameraFollowInRange::posX);
    t.hidden("posY", &G_AddCameraFollowInRange::posY);
    t.hidden("posZ", &G_AddCameraFollowInRange::posZ);
}

namespace {
// Gives null when nothing carries the tag, so the caller can stay idle instead of failing.
rim::Transform* playerTransform(const rim::Runtime& rt) {
    rim::SceneObject* p = rt.findWithTag("Player");
    return p ? &p->transform() : nullptr;
}
}  // namespace

// ---- G_AddCameraSmoothFollow ----

void G_AddCameraSmoothFollow::awake() {
    // With several of these in a scene, the last one to wake is the one published.
    Instance = this;
    // A target assigned in the scene wins over the tag. The lookup is not repeated, so a player
    // created later has to be assigned from outside.
    if (!target) target = playerTransform(runtime());
}

void G_AddCameraSmoothFollow::lateUpdate() {
    rim::Transform* t = target.get();
    if (!t || !isEnableFollow.Value()) return;
    const float dt = time().deltaTime();
    rim::Transform& self = transform();
    // lerpAngle takes the short way round: from 350 to 10 degrees it turns 20, not 340. A damping
    // of 3 at a frame time of 0.02 covers 0.06 of that, which is 1.2 degrees.
    const float yaw = rim::mathf::lerpAngle(self.eulerAngles().y, t->eulerAngles().y,
                                            rotationDamping.Value() * dt);
    const float y = rim::mathf::lerp(self.position().y, t->position().y + height.Value(),
                                     heightDamping.Value() * dt);
    // The position is rebuilt from the target, so the horizontal distance is exact at once and
    // only yaw and height are damped. The y computed here is replaced by the damped height.
    rim::Vec3 p =
        t->position() - rim::Quat::euler({0, yaw, 0}) * rim::Vec3::forward() * distance.Value();
    p.y = y;
    self.setPosition(p);  // the orientation is left as it is
}

// ---- G_AddCameraSmoothFollow_2D ----

void G_AddCameraSmoothFollow_2D::start() {
    targetPos = transform().position();
}

void G_AddCameraSmoothFollow_2D::fixedUpdate() {
    rim::SceneObject* t = target.get();
    if (!t || !condition.Value()) return;
    const rim::Vec3 cam = transform().position();
    rim::Vec3 d = t->transform().position() - cam;
    // Depth is dropped so that a gap in z neither raises the speed nor pulls the camera.
    d.z = 0;
    interpVelocity = d.length() * 5;
    // The speed grows with the gap: 4 units away gives 20 per second, or 0.4 units in a 0.02
    // second tick. With no offset the lerp then takes a quarter of that, so the camera moves 0.1.
    targetPos = cam + d.normalized() * interpVelocity * time().deltaTime();
    transform().setPosition(rim::Vec3::lerp(cam, targetPos + offset.Value(), 0.25f));
}

// ---- G_AddCameraAccurateFollow ----

void G_AddCameraAccurateFollow::onEnable() {
    // Enabling the component turns following on, whatever value was stored before.
    isEnableFollow.SetValue(true);
}

void G_AddCameraAccurateFollow::start() {
    rim::SceneObject* p = runtime().findWithTag("Player");
    // Unlike the smooth follower, this one raises when there is no player. A target handed over
    // before start runs is replaced here.
    if (!p) rim::throwMissingReference("GameObject tagged Player");
    target = &p->transform();
    rim::Log::info(p->name());
}

void G_AddCameraAccurateFollow::lateUpdate() {
    rim::Transform* t = target.get();
    if (!t || !isEnableFollow.Value()) return;
    // A distanceDamping of 5 allows 0.1 units in a 0.02 second frame. The step ends on the goal
    // instead of passing it.
    transform().setPosition(rim::Vec3::moveTowards(transform().position(), t->position() + offset,
                                                   distanceDamping * time().deltaTime()));
}

// Also overwrites the configured offset, which is not kept anywhere. A null target leaves the
// camera standing.
void G_AddCameraAccurateFollow::OnTriggerChangeTarget(rim::Transform* newTarget) {
    target = newTarget;
    isEnableCamZoom = true;
    offset = {-2, -2, -1};
}

// ---- G_AddCameraFollowInRange ----

rim::SceneObject* G_AddCameraFollowInRange::findTarget() const {
    const std::string& tag = targetTag.Value();
    return tag.empty() ? nullptr : runtime().findWithTag(tag);
}

void G_AddCameraFollowInRange::onEnable() {
    mainCamera = rim::Camera::main(runtime());
    target = findTarget();
}

void G_AddCameraFollowInRange::lateUpdate() {
    rim::SceneObject* t = target.get();
    if (!t) {
        // The search repeats each frame while the reference is empty, so a target that appears
        // late is still picked up. The first move follows one frame later.
        target = findTarget();
        return;
    }
    const rim::Vec3 p = t->transform().position();
    const rim::Vec3 lo = minRange.Value(), hi = maxRange.Value();
    float* stored[3] = {&posX, &posY, &posZ};
    // Each axis holds its last value while the target is outside. With an x range of 0 to 10 and
    // the target at 12, posX stays put while y and z go on following. The bounds themselves count
    // as outside, and an axis that was never inside stays at its initial 0.
    for (int i = 0; i < 3; ++i)
        if (p[i] > lo[i] && p[i] < hi[i]) *stored[i] = p[i];
    rim::Transform& cam = mainCamera->transform();
    const rim::Vec3 goal = rim::Vec3{posX, posY, posZ} + offset.Value();
    // smoothDamp carries its speed from frame to frame in velocity, so that has to be a field; a
    // local would start from rest each time.
    cam.setPosition(rim::Vec3::smoothDamp(cam.position(), goal, velocity, moveSmooth.Value(),
                                          time().deltaTime()));
}

}  // namespace quorvel
