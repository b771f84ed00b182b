/*
 * Holds a local pose, links to parent and children, and a lazily cached world pose. Edits go
 * through the local setters or setParent, which mark the subtree dirty; the const world getters
 * refill the mutable cache when needed, so even a const read can write to the object. The
 * convenience accessors for Euler angles, axis vectors and space conversions are built on those
 * few calls.
 */
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace rim {

enum class Space { World, Self };

// Position, rotation and scale of a scene object relative to its parent. Every object
// has exactly one, created with it.
class Transform final : public Component {
    RIM_OBJECT(Transform)
public:
    Transform() = default;
    ~Transform() override;

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(Quat q);
    void setLocalScale(Vec3 s);
    void setLocalEulerAngles(Vec3 e) { setLocalRotation(Quat::euler(e)); }

    Vec3 position() const;
    Quat rotation() const;
    // Product of the local scales up the parent chain, axis by axis; shear is not represented.
    Vec3 lossyScale() const;
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setPosition(Vec3 p);
    void setRotation(Quat q);
    void setEulerAngles(Vec3 e) { setRotation(Quat::euler(e)); }
    void setPositionAndRotation(Vec3 p, Quat q);

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }
    void setForward(Vec3 f) { setRotation(Quat::lookRotation(f)); }
    // Built from the world up axis, not from the current rotation, so any earlier heading is
    // discarded.
    void setUp(Vec3 u) { setRotation(Quat::fromToRotation(Vec3::up(), u)); }
    void setRight(Vec3 r) { setRotation(Quat::fromToRotation(Vec3::right(), r)); }

    Transform* parent() const { return parent_; }
    // With worldPositionStays the world pose is kept and the local pose recomputed;
    // without it the local pose is kept.
    void setParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    size_t childCount() const { return children_.size(); }
    Transform* child(size_t index) const;  // IndexError when out of range
    const std::vector<Transform*>& children() const { return children_; }
    // A descendant by name or by "a/b/c" path.
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform& ancestor) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    // With 4 siblings this asks for index 3, which is the end of the list once the object itself
    // has been taken out; without a parent it does nothing.
    void setAsLastSibling() { setSiblingIndex(static_cast<int>(siblingCount()) - 1); }

    void translate(Vec3 delta, Space space = Space::Self);
    void rotate(Vec3 eulerDegrees, Space space = Space::Self);
    void rotate(Vec3 axis, float degrees, Space space = Space::Self);
    void rotateAround(Vec3 point, Vec3 axis, float degrees);
    void lookAt(Vec3 target, Vec3 worldUp = Vec3::up());
    void lookAt(const Transform& target, Vec3 worldUp = Vec3::up()) {
        lookAt(target.position(), worldUp);
    }

    Vec3 transformPoint(Vec3 p) const { return localToWorldMatrix().multiplyPoint3x4(p); }
    Vec3 inverseTransformPoint(Vec3 p) const { return worldToLocalMatrix().multiplyPoint3x4(p); }
    // Rotation only, so length is kept; transformVector also applies scale, and transformPoint
    // adds translation too.
    Vec3 transformDirection(Vec3 d) const { return rotation() * d; }
    Vec3 inverseTransformDirection(Vec3 d) const { return Quat::inverse(rotation()) * d; }
    Vec3 transformVector(Vec3 v) const { return localToWorldMatrix().multiplyVector(v); }
    Vec3 inverseTransformVector(Vec3 v) const { return worldToLocalMatrix().multiplyVector(v); }
    const Mat4& localToWorldMatrix() const;
    // Inverted anew on each call; keep the result when converting many points.
    Mat4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    // Bumped whenever this transform's world pose may have changed (own or ancestor edit).
    uint64_t version() const { return version_; }

private:
    friend class SceneObject;
    friend class Runtime;
    void markDirty();
    void updateWorld() const;
    size_t siblingCount() const;
    void detachFromParent();

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    // Non-owning, in sibling order; setParent updates this list together with the child's parent_.
    std::vector<Transform*> children_;
    // Starts at 1, so a reader that begins with 0 sees a change on its first look.
    uint64_t version_ = 1;

    // While set, the three cached fields below are stale; updateWorld refills them and clears it.
    mutable bool dirty_ = true;
    mutable Mat4 world_;
    mutable Quat worldRotation_;
    mutable Vec3 lossyScale_{1, 1, 1};
};

}  // namespace rim
