/*
 * Converts points between screen pixels, viewport fractions, camera space and the world, and
 * builds the matrices and rays that go with them. Conversions run as a chain, screen to viewport
 * to camera space to world, and back. The chain and the projection matrix share the same aspect
 * and widened view size, so a picked point agrees with what is drawn. Enabled cameras list
 * themselves in a per-runtime registry, which the static lookups read.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"
#include "platform/input/input.h"

namespace rim {

namespace {

// The runtime's enabled cameras, kept as a service so that finding the main camera does
// not search the scenes.
struct CameraRegistry {
    // Not owned: a camera adds itself when enabled and must be erased when disabled, or the
    // pointer dangles.
    std::vector<Camera*> cameras;
};

CameraRegistry* registryOf(const Runtime& rt) {
    return rt.service<CameraRegistry>();
}

CameraRegistry& ensureRegistry(Runtime& rt) {
    if (CameraRegistry* r = rt.service<CameraRegistry>()) return *r;
    auto made = std::make_shared<CameraRegistry>();
    made->cameras.reserve(8);
    rt.services().set<CameraRegistry>(made);
    return *made;
}

}  // namespace

// Being nested in Camera gives the registration code access to its private fields.
struct Camera::Fields {
    static void describe(TypeBuilder<Camera>& t) {
        t.field("clearFlags", &Camera::clearFlags_);
        t.field("backgroundColor", &Camera::backgroundColor_);
        t.field("cullingMask", &Camera::cullingMask_);
        t.field("orthographic", &Camera::orthographic_);
        t.field("orthographicSize", &Camera::orthographicSize_);
        t.field("fieldOfView", &Camera::fieldOfView_);
        t.field("nearClipPlane", &Camera::near_);
        t.field("farClipPlane", &Camera::far_);
        t.field("rect", &Camera::rect_);
        t.field("depth", &Camera::depth_);
        t.field("minimumAspect", &Camera::minimumAspect_);
    }
};

RIM_ENUM_NAMES(CameraClearFlags, "CameraClearFlags",
               ({{"Skybox", 1}, {"SolidColor", 2}, {"Depth", 3}, {"Nothing", 4}}));

RIM_REGISTER(Camera, Component, "Camera") {
    Camera::Fields::describe(t);
}

void Camera::onEnable() {
    ensureRegistry(runtime()).cameras.push_back(this);
}

void Camera::onDisable() {
    // Looks the registry up without creating it, so a disable with no registry does nothing.
    if (CameraRegistry* r = registryOf(runtime())) std::erase(r->cameras, this);
}

Camera* Camera::main(const Runtime& rt) {
    if (CameraRegistry* r = registryOf(rt))
        for (Camera* c : r->cameras)
            if (c->sceneObject().compareTag("MainCamera")) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras(const Runtime& rt) {
    // Gives the returned reference something lasting to refer to when no camera has registered.
    // Otherwise callers get the live list, which changes as cameras are enabled or disabled, so
    // don't toggle cameras while iterating it.
    static const std::vector<Camera*> none;
    CameraRegistry* r = registryOf(rt);
    return r ? r->cameras : none;
}

Rect Camera::pixelRect() const {
    Vec2 screen = Input::of(runtime()).screenSize();
    Rect v = rect();
    // Clamps the edges, not the size, so a rectangle partly off screen is cut: x -0.25 with width
    // 0.5 keeps 0 to 0.25, or 200 pixels of an 800-pixel screen.
    float x0 = mathf::clamp(v.x, 0.0f, 1.0f), y0 = mathf::clamp(v.y, 0.0f, 1.0f);
    float x1 = mathf::clamp(v.x + v.width, 0.0f, 1.0f),
          y1 = mathf::clamp(v.y + v.height, 0.0f, 1.0f);
    return {x0 * screen.x, y0 * screen.y, (x1 - x0) * screen.x, (y1 - y0) * screen.y};
}

float Camera::aspect() const {
    if (aspectOverride_ > 0.0f) return aspectOverride_;
    Rect p = pixelRect();
    // A view without height counts as square, which avoids dividing by zero.
    return p.height > 0.0f ? p.width / p.height : 1.0f;
}

namespace {
// How much taller than set a view of `aspect` must be to stay as wide as at `minimum`.
float widening(float aspect, float minimum) {
    // With a minimum of 1.5 and an aspect of 0.75 the factor is 2: twice the height at half the
    // ratio gives the same width.
    return minimum > 0.0f && aspect > 0.0f && aspect < minimum ? minimum / aspect : 1.0f;
}
}  // namespace

float Camera::viewFieldOfView() const {
    float k = widening(aspect(), minimumAspect_);
    if (k == 1.0f) return fieldOfView_;
    // View height grows with the tangent of the half angle, not with the angle, so the factor is
    // applied there: 60 degrees widened by 2 becomes about 98, not 120.
    float t = std::tan(fieldOfView_ * 0.5f * mathf::kDeg2Rad) * k;
    return 2.0f * std::atan(t) * mathf::kRad2Deg;
}

float Camera::viewOrthographicSize() const {
    return orthographicSize_ * widening(aspect(), minimumAspect_);
}

Vec3 Camera::viewportToCameraSpace(Vec2 viewport, float z) const {
    // Moves 0..1 to -1..1 about the view's centre. With orthographic size 5 and aspect 2, viewport
    // (1, 0.5) lands at x 10, y 0 at any z; in perspective the offsets grow in proportion to z.
    float nx = viewport.x * 2.0f - 1.0f;
    float ny = viewport.y * 2.0f - 1.0f;
    float a = aspect();
    if (orthographic_) {
        float size = viewOrthographicSize();
        return {nx * size * a, ny * size, z};
    }
    float t = std::tan(viewFieldOfView() * 0.5f * mathf::kDeg2Rad);
    return {nx * t * a * z, ny * t * z, z};
}

Vec3 Camera::cameraToWorld(Vec3 p) const {
    const Transform& tr = transform();
    // Leaves the transform's scale out, as the view matrix and worldToViewportPoint do; all three
    // must agree.
    return tr.position() + tr.rotation() * p;
}

Vec3 Camera::screenToViewportPoint(Vec3 screen) const {
    Rect p = pixelRect();
    float vx = p.width > 0.0f ? (screen.x - p.x) / p.width : 0.0f;
    float vy = p.height > 0.0f ? (screen.y - p.y) / p.height : 0.0f;
    return {vx, vy, screen.z};
}

Vec3 Camera::viewportToScreenPoint(Vec3 viewport) const {
    Rect p = pixelRect();
    return {p.x + viewport.x * p.width, p.y + viewport.y * p.height, viewport.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 viewport) const {
    return cameraToWorld(viewportToCameraSpace(viewport.xy(), viewport.z));
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    return viewportToWorldPoint(screenToViewportPoint(screen));
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    const Transform& tr = transform();
    Vec3 local = Quat::inverse(tr.rotation()) * (world - tr.position());
    float a = aspect();
    float nx, ny;
    if (orthographic_) {
        float size = viewOrthographicSize();
        nx = local.x / (size * a);
        ny = local.y / size;
    } else {
        float t = std::tan(viewFieldOfView() * 0.5f * mathf::kDeg2Rad);
        // Only the divisor is nudged off zero; the z returned stays exact. Behind the camera z is
        // negative and mirrors x and y, so callers should check its sign before using the point.
        float z = local.z != 0.0f ? local.z : 1e-6f;
        nx = local.x / (t * a * z);
        ny = local.y / (t * z);
    }
    return {(nx + 1.0f) * 0.5f, (ny + 1.0f) * 0.5f, local.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    return viewportToScreenPoint(worldToViewportPoint(world));
}

Ray Camera::viewportPointToRay(Vec2 viewport) const {
    Vec3 origin = cameraToWorld(viewportToCameraSpace(viewport, near_));
    if (orthographic_) return Ray(origin, transform().forward());
    // Perspective rays fan out from the camera position through the near-plane point, so near_
    // must be above zero to give a direction. Orthographic rays are parallel and differ only in
    // origin.
    return Ray(origin, origin - transform().position());
}

Ray Camera::screenPointToRay(Vec2 screen) const {
    return viewportPointToRay(screenToViewportPoint(Vec3(screen, 0)).xy());
}

Mat4 Camera::worldToCameraMatrix() const {
    return Mat4::trs(transform().position(), transform().rotation(), Vec3::one()).inverse();
}

Mat4 Camera::projectionMatrix() const {
    if (orthographic_) return Mat4::orthographic(viewOrthographicSize(), aspect(), near_, far_);
    return Mat4::perspective(viewFieldOfView(), aspect(), near_, far_);
}

}  // namespace rim
