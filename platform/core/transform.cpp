/*
 * Stores each transform's pose relative to its parent and derives the world pose only when asked.
 * Local setters write a field and mark the whole subtree dirty; the const getters then refresh the
 * cached matrix, rotation and scale, climbing through the parents as far as needed. World-space
 * setters convert their argument into the parent's space and end in the local setters. The links
 * parent_ and children_ must change together and stay free of cycles, because the walks up and
 * down the tree have no other stopping condition.
 */
#include "platform/core/transform.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"
#include "platform/core/scene.h"

namespace rim {

RIM_REGISTER(Transform, Component, "Transform") {}

Transform::~Transform() = default;

void Transform::markDirty() {
    // Descends even when already dirty, so version_ advances on every descendant for every change,
    // whether or not anyone read the pose in between.
    dirty_ = true;
    ++version_;
    for (Transform* c : children_) c->markDirty();
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    markDirty();
}
void Transform::setLocalRotation(Quat q) {
    localRotation_ = q.normalized();
    markDirty();
}
void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    markDirty();
}

void Transform::updateWorld() const {
    if (!dirty_) return;
    Mat4 local = Mat4::trs(localPosition_, localRotation_, localScale_);
    if (parent_) {
        // Asking the parent through its getters refreshes it first, so the recursion stops at the
        // nearest clean ancestor or the root.
        world_ = parent_->localToWorldMatrix() * local;
        worldRotation_ = (parent_->rotation() * localRotation_).normalized();
        // Multiplied axis by axis, ignoring rotation: a child scaled (3,1,1) under a parent scaled
        // (2,1,1) reads (6,1,1).
        lossyScale_ = Vec3::scale(parent_->lossyScale(), localScale_);
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
        lossyScale_ = localScale_;
    }
    dirty_ = false;
}

const Mat4& Transform::localToWorldMatrix() const {
    updateWorld();
    return world_;
}
Vec3 Transform::position() const {
    return localToWorldMatrix().translation();
}
Quat Transform::rotation() const {
    updateWorld();
    return worldRotation_;
}
Vec3 Transform::lossyScale() const {
    updateWorld();
    return lossyScale_;
}

void Transform::setPosition(Vec3 p) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p);
}

void Transform::setRotation(Quat q) {
    // Undoes the parent's rotation first: under a parent turned 90 degrees about Y, a world turn
    // of 120 about Y is stored as 30.
    setLocalRotation(parent_ ? Quat::inverse(parent_->rotation()) * q : q);
}

void Transform::setPositionAndRotation(Vec3 p, Quat q) {
    setPosition(p);
    setRotation(q);
}

// Only unlinks; the caller must mark the subtree dirty and report any change of active state.
void Transform::detachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A cycle would make root(), isChildOf() and markDirty() run forever.
    if (parent == this || (parent && parent->isChildOf(*this))) {
        Log::error("Cannot parent '" + std::string(objectName()) +
                   "' under itself or one of its children");
        return;
    }
    SceneObject& self = sceneObject();
    // Read before unlinking, while activity and world pose still come from the old parent.
    bool wasActive = self.activeInHierarchy();
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();

    detachFromParent();
    if (parent) {
        // A child lives in its parent's scene.
        Scene* from = self.scene();
        Scene* to = parent->sceneObject().scene();
        if (from && to && from != to) {
            std::vector<Transform*> subtree{this};
            // Indexed because push_back grows the vector during the walk; the list is complete
            // before any object changes scene.
            for (size_t i = 0; i < subtree.size(); ++i)
                for (Transform* c : subtree[i]->children_) subtree.push_back(c);
            for (Transform* t : subtree) to->put(from->take(t->sceneObject()));
        }
        parent_ = parent;
        parent->children_.push_back(this);
    }
    if (worldPositionStays) {
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::one();
        localPosition_ = parent_ ? parent_->inverseTransformPoint(worldPos) : worldPos;
        localRotation_ = parent_ ? Quat::inverse(parent_->rotation()) * worldRot : worldRot;
        // A zero parent axis gives 0 instead of a division by zero; otherwise world scale 6 under
        // parent scale 2 becomes 3.
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                       ps.z != 0 ? worldScale.z / ps.z : 0};
    }
    // Needed even when the local pose was kept, since the new parent alone changes the world pose.
    markDirty();
    if (!self.assembling_ && self.scene() && self.activeInHierarchy() != wasActive)
        self.scene()->runtime().objectActiveChanged(self, wasActive);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::child(size_t index) const {
    return at(children_, static_cast<long long>(index));
}

// Goes down one level per '/' and takes the first child with a matching name, without
// backtracking: for "a/b" with two children "a", only the first is searched for "b". An empty path
// gives null.
Transform* Transform::find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children_)
            if (c->sceneObject().name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

// A transform counts as a child of itself.
bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

size_t Transform::siblingCount() const {
    if (parent_) return parent_->children_.size();
    return sceneObject().scene() ? sceneObject().scene()->rootObjects().size() : 1;
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after removal, so with three siblings an index of 5 becomes 2, the last place.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::translate(Vec3 delta, Space space) {
    if (space == Space::Self)
        setPosition(position() + transformDirection(delta));
    else
        setPosition(position() + delta);
}

void Transform::rotate(Vec3 euler, Space space) {
    Quat q = Quat::euler(euler);
    if (space == Space::Self)
        setLocalRotation(localRotation_ * q);
    else
        setRotation(q * rotation());
}

void Transform::rotate(Vec3 axis, float degrees, Space space) {
    if (space == Space::Self)
        setLocalRotation(localRotation_ * Quat::angleAxis(degrees, axis));
    else
        setRotation(Quat::angleAxis(degrees, axis) * rotation());
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float degrees) {
    Quat q = Quat::angleAxis(degrees, axis);
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) {
    Vec3 d = target - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays.
    if (d.sqrLength() < 1e-12f) return;
    setRotation(Quat::lookRotation(d, worldUp));
}

}  // namespace rim
