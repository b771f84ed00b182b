/*
 * Clones an object with its subtree in two passes. The first, cloneTree, creates the copies and
 * records original-to-copy pairs in a CloneMap; the second rewrites the reflected fields through
 * that map, so references inside the tree point at the copies. Only then is the root placed and
 * the whole batch activated, so activation works on objects whose references are complete.
 */
#include <unordered_map>

#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/core/reflect/read_context.h"
#include "platform/core/reflect/type_info.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"

namespace rim {

namespace {

class CloneMap : public RemapContext {
public:
    std::unordered_map<const Object*, Object*> map;
    // An object outside the cloned tree is not in the map and is returned as it is, so outside
    // references stay shared with the original.
    Object* remap(Object* original) const override {
        auto it = map.find(original);
        return it == map.end() ? original : it->second;
    }
};

void copyFields(const TypeInfo& type, Object& dst, const Object& src) {
    for (const FieldInfo* f : type.allFields()) f->type->copy(f->at(&dst), f->at(&src));
}

// Copies `src` and its subtree into `scene` as assembling objects (no lifecycle yet).
SceneObject& cloneTree(const SceneObject& src, Scene& scene, CloneMap& map,
                       std::vector<SceneObject*>& made) {
    SceneObject& dst = scene.createObject(src.name(), true);
    made.push_back(&dst);
    map.map[&src] = &dst;
    dst.setTag(src.tag());
    dst.setLayer(src.layer());
    if (!src.activeSelf()) dst.setActive(false);
    const Transform& st = src.transform();
    Transform& dt = dst.transform();
    map.map[&st] = &dt;
    dt.setLocalPosition(st.localPosition());
    dt.setLocalRotation(st.localRotation());
    dt.setLocalScale(st.localScale());
    for (const auto& c : src.components()) {
        // The copy already has its transform, filled in above, so attaching another would
        // duplicate it.
        if (c.get() == &st || !c->isAlive()) continue;
        const TypeInfo& type = c->typeInfo();
        if (!type.create) continue;
        std::unique_ptr<Object> made_ = type.create();
        auto* copy = static_cast<Component*>(made_.release());
        copyFields(type, *copy, *c);
        copy->setEnabled(c->enabled());
        dst.attach(std::unique_ptr<Component>(copy));
        map.map[c.get()] = copy;
    }
    for (Transform* child : st.children()) {
        SceneObject& cc = cloneTree(child->sceneObject(), scene, map, made);
        // The child's local pose was copied already, so parenting must keep that rather than its
        // world pose.
        cc.transform().setParent(&dt, false);
    }
    return dst;
}

}  // namespace

SceneObject& Runtime::instantiate(const SceneObject& original, Vec3 position, Quat rotation,
                                  Transform* parent) {
    Scene* scene = parent ? parent->sceneObject().scene() : activeScene_;
    if (!scene) scene = &createScene("Untitled");
    CloneMap map;
    std::vector<SceneObject*> made;
    SceneObject& root = cloneTree(original, *scene, map, made);
    root.setName(original.name() + "(Clone)");
    // This waits for the full tree because a field may refer to an object cloned later, such as a
    // parent's component pointing at a child.
    for (SceneObject* o : made)
        for (const auto& c : o->components())
            for (const FieldInfo* f : c->typeInfo().allFields())
                f->type->remap(f->at(c.get()), map);
    // Parenting comes after cloning, so that a parent inside the original does not add the clone
    // to the children being walked, and before placement, so that the given position and rotation
    // are applied under the new parent.
    if (parent) root.transform().setParent(parent, false);
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    activate(made);
    return root;
}

SceneObject& Runtime::instantiate(const SceneObject& original, Transform* parent,
                                  bool worldPositionStays) {
    const Transform& t = original.transform();
    if (parent && !worldPositionStays) {
        // Keep the original's local pose, now under the new parent.
        Vec3 p = parent->transformPoint(t.localPosition());
        Quat r = parent->rotation() * t.localRotation();
        return instantiate(original, p, r, parent);
    }
    return instantiate(original, t.position(), t.rotation(), parent);
}

}  // namespace rim
