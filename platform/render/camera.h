#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/math/rect.h"

namespace rim {

class Runtime;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A view into the scene. The camera looks along its transform's forward (+z) axis; screen
// points are pixels with the origin at the bottom-left, and a screen point's z is the
// distance in world units in front of the camera. The aspect follows the screen (and the
// viewport rectangle) unless set.
class Camera : public Component {
    RIM_OBJECT(Camera)
public:
    struct Fields;

    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool on) { orthographic_ = on; }
    // Vertical field of view in degrees (perspective).
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees) { fieldOfView_ = degrees; }
    // Half the vertical size of the view in world units (orthographic).
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size) { orthographicSize_ = size; }
    float nearClipPlane() const { return near_; }
    float farClipPlane() const { return far_; }
    void setNearClipPlane(float d) { near_ = d; }
    void setFarClipPlane(float d) { far_ = d; }

    float aspect() const;
    void setAspect(float aspect) { aspectOverride_ = aspect; }
    void resetAspect() { aspectOverride_ = 0; }

    // On a view narrower than this width-to-height ratio the camera sees more height
    // rather than less width: the vertical field of view (or orthographic size) it draws
    // with grows until the view is as wide as it would be at this ratio. 0: off, the field
    // of view is drawn as set whatever the shape of the screen.
    float minimumAspect() const { return minimumAspect_; }
    void setMinimumAspect(float aspect) { minimumAspect_ = aspect > 0.0f ? aspect : 0.0f; }
    // The vertical field of view and orthographic size the view is drawn with.
    float viewFieldOfView() const;
    float viewOrthographicSize() const;

    // Viewport in 0..1 of the screen; pixelRect is the same in pixels.
    Rect rect() const { return {rect_.x, rect_.y, rect_.z, rect_.w}; }
    void setRect(Rect r) { rect_ = {r.x, r.y, r.width, r.height}; }
    Rect pixelRect() const;
    float pixelWidth() const { return pixelRect().width; }
    float pixelHeight() const { return pixelRect().height; }

    float depth() const { return depth_; }
    void setDepth(float d) { depth_ = d; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void setClearFlags(CameraClearFlags f) { clearFlags_ = f; }
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Color c) { backgroundColor_ = c; }
    // Layers drawn, one bit per layer.
    int cullingMask() const { return cullingMask_; }
    void setCullingMask(int mask) { cullingMask_ = mask; }

    // A ray from the near plane through the screen point (z ignored).
    Ray screenPointToRay(Vec2 screen) const;
    Ray screenPointToRay(Vec3 screen) const { return screenPointToRay(screen.xy()); }
    Ray viewportPointToRay(Vec2 viewport) const;
    // Screen point (x, y in pixels, z = distance in front of the camera) to world.
    Vec3 screenToWorldPoint(Vec3 screen) const;
    // World to screen pixels; z is the distance in front of the camera (negative behind).
    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 viewportToWorldPoint(Vec3 viewport) const;
    Vec3 worldToViewportPoint(Vec3 world) const;
    Vec3 screenToViewportPoint(Vec3 screen) const;
    Vec3 viewportToScreenPoint(Vec3 viewport) const;

    // For renderers: world to view (looking down +z) and view to clip space.
    Mat4 worldToCameraMatrix() const;
    Mat4 projectionMatrix() const;

    // The first enabled camera whose object is tagged "MainCamera", or null.
    static Camera* main(const Runtime& rt);
    // Enabled cameras in the order they were enabled.
    static const std::vector<Camera*>& allCameras(const Runtime& rt);

    void onEnable() override;
    void onDisable() override;

private:
    // Camera-space point of a viewport point at distance z in front of the camera.
    Vec3 viewportToCameraSpace(Vec2 viewport, float z) const;
    Vec3 cameraToWorld(Vec3 p) const;

    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color backgroundColor_{0.192f, 0.302f, 0.475f, 0.0f};
    int cullingMask_ = -1;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    Vec4 rect_{0, 0, 1, 1};
    float depth_ = 0.0f;
    float aspectOverride_ = 0.0f;  // 0: follow the screen
    float minimumAspect_ = 0.0f;
};

}  // namespace rim
