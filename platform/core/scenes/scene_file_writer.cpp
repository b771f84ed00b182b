/*
 * Builds the JSON form of a scene in two steps. The SceneWriter constructor gives an id to each
 * object that is not destroyed, then writeSceneJson walks the hierarchy and writes one entry per
 * object. All ids must exist before the first field is written, because a field may refer to an
 * object that comes later. Field types write their own values and get the writer as context, so
 * that refJson can turn references into ids or content paths.
 */
#include "platform/core/scenes/scene_file_writer.h"

#include <unordered_map>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "platform/core/asset.h"
#include "platform/core/component.h"
#include "platform/core/reflect/codec.h"
#include "platform/core/reflect/read_context.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/core/scenes/asset_database.h"
#include "platform/core/transform.h"

namespace rim {

namespace {

// Which of an object's components of this type (or derived from it) `c` is.
int componentIndex(const SceneObject& o, const Component& c) {
    // With components A, B, B, the second B gives 1 when A is unrelated to B, and 2 when A derives
    // from B. Dead components do not count, in step with writeSceneJson, which leaves them out of
    // the file.
    int n = 0;
    for (const auto& x : o.components()) {
        if (x.get() == &c) return n;
        if (x->isAlive() && x->typeInfo().isA(c.typeInfo())) ++n;
    }
    return n;
}

class SceneWriter final : public WriteContext {
public:
    SceneWriter(const Scene& scene, const AssetDatabase* assets) : assets_(assets) {
        std::unordered_set<std::string> used;
        for (const auto& o : scene.objects()) {
            if (o->isDestroyed()) continue;
            std::string base;
            // A slash inside an id would be taken for the start of a child path when a reference
            // is read.
            for (char c : o->name()) base += c == '/' ? '_' : c;
            if (base.empty()) base = "object";
            std::string id = base;
            // Three objects named Crate become Crate, Crate-2 and Crate-3. A suffixed id that is
            // already taken, say by an object really named Crate-2, is passed over for the next
            // number.
            for (int n = 2; !used.insert(id).second; ++n) id = base + "-" + std::to_string(n);
            ids_[o.get()] = id;
        }
    }

    // Null for an object outside the scene or one already destroyed when the writer was built.
    const std::string* idOf(const SceneObject* o) const {
        auto it = ids_.find(o);
        return it == ids_.end() ? nullptr : &it->second;
    }

    // An object with an id in this scene is written by that id. Anything else falls back to a
    // content path, and to null when it has none.
    Json refJson(const Object* target) override {
        if (!target || !target->isAlive()) return nullptr;
        if (auto* o = dynamic_cast<const SceneObject*>(target)) {
            if (const std::string* id = idOf(o)) return {{"ref", *id}};
            return contentRef(*o);
        }
        if (auto* c = dynamic_cast<const Component*>(target)) {
            const SceneObject& o = c->sceneObject();
            if (const std::string* id = idOf(&o)) {
                Json j = {{"ref", *id}, {"component", c->typeInfo().fullName}};
                // Index 0 is left out, which matches the reader's default for a reference without
                // one.
                if (int i = componentIndex(o, *c)) j["index"] = i;
                return j;
            }
            // A prefab template's root component is written as the prefab itself.
            if (componentIndex(o, *c) == 0) return contentRef(o);
            return nullptr;
        }
        return contentRef(*target);
    }

private:
    // The database's path comes first, then the path an asset carries itself. Without a database,
    // assets can still be named this way, but a prefab template cannot and gives null.
    Json contentRef(const Object& o) const {
        std::string path = assets_ ? assets_->pathOf(o) : std::string();
        if (path.empty())
            if (auto* a = dynamic_cast<const Asset*>(&o)) path = a->path();
        if (path.empty()) return nullptr;
        return {{"asset", path}};
    }

    const AssetDatabase* assets_;
    std::unordered_map<const SceneObject*, std::string> ids_;
};

// Writes only the parts that differ from the identity transform, so an untouched transform gives
// an empty object, which the caller then omits.
Json transformJson(const Transform& t, WriteContext& ctx) {
    Json out = Json::object();
    if (t.localPosition() != Vec3{})
        out["position"] =
            Json::array({t.localPosition().x, t.localPosition().y, t.localPosition().z});
    if (!(t.localRotation() == Quat{})) {
        Json r;
        Quat q = t.localRotation();
        // Uses the codec of Quat fields, so that a rotation has the same form here as in a
        // component's fields.
        fieldTypeOf<Quat>().write(&q, r, ctx);
        out["rotation"] = r;
    }
    if (t.localScale() != Vec3{1, 1, 1})
        out["scale"] = Json::array({t.localScale().x, t.localScale().y, t.localScale().z});
    return out;
}

}  // namespace

Json writeSceneJson(const Scene& scene, const AssetDatabase* assets) {
    SceneWriter writer(scene, assets);
    // Parents before children, children in sibling order, so that reading the file
    // back gives the same hierarchy.
    std::vector<const SceneObject*> order;
    for (const SceneObject* root : scene.rootObjects()) {
        size_t first = order.size();
        order.push_back(root);
        // The list grows while it is walked, hence the index instead of iterators, which push_back
        // could invalidate. A root with children A and B, where A has a child C, comes out as
        // root, A, B, C.
        for (size_t i = first; i < order.size(); ++i)
            for (const Transform* child : order[i]->transform().children())
                order.push_back(&child->sceneObject());
    }
    Json objects = Json::array();
    for (const SceneObject* o : order) {
        Json e = Json::object();
        e["id"] = *writer.idOf(o);
        e["name"] = o->name();
        if (o->tag() != "Untagged") e["tag"] = o->tag();
        if (o->layer() != 0) e["layer"] = o->layer();
        if (!o->activeSelf()) e["active"] = false;
        if (Transform* p = o->transform().parent())
            if (const std::string* id = writer.idOf(&p->sceneObject())) e["parent"] = *id;
        Json t = transformJson(o->transform(), writer);
        if (!t.empty()) e["transform"] = std::move(t);
        Json comps = Json::array();
        for (const auto& c : o->components()) {
            // The transform is also among the components, but it has its own key in the entry and
            // must not appear twice.
            if (c.get() == &o->transform() || !c->isAlive()) continue;
            Json ce = Json::object();
            ce["type"] = c->typeInfo().fullName;
            if (!c->enabled()) ce["enabled"] = false;
            Json fields = Json::object();
            // Unlike tag, layer or transform, fields are written even at their default values;
            // only hidden ones are skipped.
            for (const FieldInfo* f : c->typeInfo().allFields()) {
                if (f->hidden) continue;
                Json v;
                f->type->write(f->at(c.get()), v, writer);
                fields[f->name] = std::move(v);
            }
            // A component without visible fields still keeps its entry, so that reading the file
            // creates it again.
            if (!fields.empty()) ce["fields"] = std::move(fields);
            comps.push_back(std::move(ce));
        }
        if (!comps.empty()) e["components"] = std::move(comps);
        objects.push_back(std::move(e));
    }
    return Json{{"objects", std::move(objects)}};
}

}  // namespace rim
