/*
 * Gives engine objects, call arguments and call frames readable names, as JSON or as one line of
 * text. The object's type kind decides the form, and describeArgument() and describeCaller() build
 * on describeObject(), so a change to its keys shows up in their results too.
 */
#include "app/wiring_names.h"

#include "platform/core/component.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/core/scenes/asset_database.h"

namespace app {

namespace {

// Falls back to the object's own name when the runtime has no asset database or the database gives
// an empty path.
std::string assetPath(rim::Runtime& rt, const rim::Object& o) {
    if (rt.service<rim::AssetDatabase>()) {
        std::string p = rim::AssetDatabase::of(rt).pathOf(o);
        if (!p.empty()) return p;
    }
    return std::string(o.objectName());
}

}  // namespace

// A null object gives JSON null, which callers test for before adding keys.
nlohmann::json describeObject(rim::Runtime& rt, const rim::Object* o) {
    if (!o) return nullptr;
    const rim::TypeInfo& t = o->typeInfo();
    switch (t.kind) {
        case rim::TypeKind::Component: {
            // The cast depends on the kind being Component only for types derived from
            // rim::Component.
            auto* c = static_cast<const rim::Component*>(o);
            return {{"object", std::string(c->sceneObject().objectName())},
                    {"component", t.shortName}};
        }
        case rim::TypeKind::Asset:
            return {{"asset", assetPath(rt, *o)}, {"type", t.shortName}};
        default:
            return {{"object", std::string(o->objectName())}};
    }
}

// Chooses by kind in the same way as describeObject(), so a new kind needs handling in both.
std::string objectText(rim::Runtime& rt, const rim::Object* o) {
    if (!o) return "(missing)";
    const rim::TypeInfo& t = o->typeInfo();
    if (t.kind == rim::TypeKind::Component)
        return std::string(static_cast<const rim::Component*>(o)->sceneObject().objectName()) +
               " / " + t.shortName;
    if (t.kind == rim::TypeKind::Asset) return assetPath(rt, *o);
    return std::string(o->objectName());
}

// The JSON type follows the type held: true stays a boolean and 3 a number. An object argument
// whose target is null gives null, just like no argument at all.
nlohmann::json describeArgument(rim::Runtime& rt, const rim::ArgValue& a) {
    struct Visit {
        rim::Runtime& rt;
        nlohmann::json operator()(std::monostate) const { return nullptr; }
        nlohmann::json operator()(bool v) const { return v; }
        nlohmann::json operator()(int v) const { return v; }
        nlohmann::json operator()(float v) const { return v; }
        nlohmann::json operator()(const std::string& v) const { return v; }
        nlohmann::json operator()(const rim::ObjectArg& v) const {
            return describeObject(rt, v.target.get());
        }
    };
    return std::visit(Visit{rt}, a);
}

// Walks outwards past the frames that belong to self. With frames event, event, button from the
// inside out and the event as self, it returns the button's frame.
const rim::CallFrame* callerOutside(const rim::CallFrame* f, const rim::Object* self) {
    while (f && f->object == self) f = f->outer;
    return f;
}

nlohmann::json describeCaller(rim::Runtime& rt, const rim::CallFrame* f) {
    if (!f) return nullptr;
    nlohmann::json j = describeObject(rt, f->object);
    // A frame without an object still reports its operation.
    if (j.is_null()) j = nlohmann::json::object();
    j["operation"] = std::string(f->operation);
    return j;
}

}  // namespace app
