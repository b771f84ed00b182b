#include "platform/core/scenes/wiring_check.h"

#include <set>

#include "platform/core/action_list.h"
#include "platform/core/component.h"
#include "platform/core/reflect/codec.h"
#include "platform/core/reflect/read_context.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"

namespace rim {

namespace {

// Notes what a field refers to while it writes itself out.
class ReferenceCollector final : public WriteContext {
public:
    std::set<const Object*> seen;
    Json refJson(const Object* target) override {
        if (target) seen.insert(target);
        return nullptr;
    }
};

void gather(SceneObject& o, std::vector<SceneObject*>& all) {
    all.push_back(&o);
    for (Transform* child : o.transform().children()) gather(child->sceneObject(), all);
}

// Whether 0 of a field means "none chosen": a flags field with no bit set, or an enum whose
// 0 is called Nothing (a condition's 0 is a comparison, not off).
bool zeroIsNothing(const FieldInfo& f) {
    if (f.type->name().rfind("flags of ", 0) == 0) return true;
    for (const auto& [name, value] : f.type->enumerators())
        if (value == 0) return name == "Nothing";
    return false;
}

// The selector fields of a component that stand at Nothing. Looking at the camera is an
// extra of some blocks, not their mode, so it is left out.
std::vector<std::string> selectorsAtNothing(const Component& c) {
    std::vector<std::string> out;
    for (const FieldInfo* f : c.typeInfo().allFields()) {
        if (f->hidden || f->name.rfind("select", 0) != 0) continue;
        if (f->name.find("LookAt") != std::string::npos || !zeroIsNothing(*f)) continue;
        if (*static_cast<const int*>(f->at(&c)) == 0) out.push_back(f->name);
    }
    return out;
}

std::string describe(const Component& c) {
    return "\"" + c.sceneObject().name() + "\" " + c.typeInfo().shortName;
}

}  // namespace

std::vector<std::string> silentWiring(const std::vector<SceneObject*>& roots) {
    std::vector<SceneObject*> all;
    for (SceneObject* o : roots)
        if (o && !o->transform().parent()) gather(*o, all);

    ReferenceCollector refs;
    std::set<std::pair<const Component*, const Component*>> calls;  // caller, callee
    for (SceneObject* o : all)
        for (const auto& c : o->components())
            for (const FieldInfo* f : c->typeInfo().allFields()) {
                Json ignored;
                f->type->write(f->at(c.get()), ignored, refs);
                if (f->type->name() != "ActionList") continue;
                for (const ActionCall& call : static_cast<const ActionList*>(f->at(c.get()))->calls)
                    if (auto* callee = dynamic_cast<const Component*>(call.target.get()))
                        calls.emplace(c.get(), callee);
            }

    std::vector<std::string> warnings;
    std::set<const Component*> reported;
    for (const auto& [caller, callee] : calls) {
        if (!reported.insert(callee).second) continue;
        for (const std::string& field : selectorsAtNothing(*callee))
            warnings.push_back("object " + describe(*callee) + " is called by " +
                               describe(*caller) + " but its " + field +
                               " is Nothing, so the call does nothing");
    }
    // An inactive object is switched on by something that refers to it or to one of its
    // components (an ActionList, an activation list).
    for (SceneObject* o : all) {
        if (o->activeSelf()) continue;
        bool referred = refs.seen.count(o) > 0;
        for (const auto& c : o->components()) referred = referred || refs.seen.count(c.get()) > 0;
        if (!referred)
            warnings.push_back("object \"" + o->name() +
                               "\" is inactive and nothing in the scene refers to it, so "
                               "nothing can switch it on");
    }
    return warnings;
}

}  // namespace rim
