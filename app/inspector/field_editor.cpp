/*
 * Turns reflected type information into ImGui widgets that write straight into a live object's
 * memory. editFields walks a type's fields and hands each one's address to editOne, which picks a
 * widget by the type's name and calls back into editFields for nested structs. Transforms take a
 * separate path through their setters. The returned bool says whether a value changed this frame.
 */
#include "app/inspector/field_editor.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <nlohmann/json.hpp>

#include "app/wiring_names.h"
#include "platform/core/math.h"
#include "platform/core/reflect/read_context.h"
#include "platform/core/reflect/type_info.h"
#include "platform/core/transform.h"

namespace app {

namespace {

// References as text, the way the inspector names objects elsewhere.
class ShowContext : public rim::WriteContext {
public:
    explicit ShowContext(rim::Runtime& rt) : rt_(rt) {}
    rim::Json refJson(const rim::Object* target) override {
        return target ? rim::Json(objectText(rt_, target)) : rim::Json(nullptr);
    }

private:
    rim::Runtime& rt_;
};

// The casts rest on the type's name alone, so `at` must point to storage of the matching C++ type.
bool editOne(rim::Runtime& rt, const rim::FieldInfo& f, void* at) {
    const std::string kind = f.type->name();
    const char* label = f.name.c_str();
    if (kind == "bool") return ImGui::Checkbox(label, static_cast<bool*>(at));
    if (kind == "int") return ImGui::DragInt(label, static_cast<int*>(at));
    if (kind == "float") return ImGui::DragFloat(label, static_cast<float*>(at), 0.05f);
    if (kind == "text") return ImGui::InputText(label, static_cast<std::string*>(at));
    // The widget writes four consecutive floats starting at r, so the colour's components must
    // stay contiguous; the vectors below rely on the same layout from x.
    if (kind == "Color") return ImGui::ColorEdit4(label, &static_cast<rim::Color*>(at)->r);
    if (kind == "Vector2") return ImGui::DragFloat2(label, &static_cast<rim::Vec2*>(at)->x, 0.05f);
    if (kind == "Vector3") return ImGui::DragFloat3(label, &static_cast<rim::Vec3*>(at)->x, 0.05f);
    // A value type of the toolkit (a Reference_Float, a range): its own fields, folded.
    const rim::TypeInfo* sub = rim::TypeRegistry::instance().find(kind);
    if (sub && sub->kind == rim::TypeKind::Struct) {
        bool changed = false;
        if (ImGui::TreeNode(label)) {
            changed = editFields(rt, *sub, at);
            ImGui::TreePop();
        }
        return changed;
    }
    ShowContext ctx(rt);
    rim::Json j;
    f.type->write(at, j, ctx);
    std::string text = j.dump();
    // Text over 160 bytes is cut to 157 plus three dots: 500 bytes become 160, while 160 stay
    // whole.
    if (text.size() > 160) text = text.substr(0, 157) + "...";
    ImGui::TextDisabled("%s", label);
    ImGui::SameLine();
    ImGui::TextWrapped("%s", text.c_str());
    return false;
}

}  // namespace

bool editFields(rim::Runtime& rt, const rim::TypeInfo& type, void* object) {
    bool changed = false;
    for (const rim::FieldInfo* f : type.allFields()) {
        if (f->hidden) continue;
        // Objects of one type share these descriptors, so a caller drawing several must push an ID
        // per object.
        ImGui::PushID(f);
        // `|=` does not short-circuit, so the fields after a changed one are still drawn.
        changed |= editOne(rt, *f, f->address(object));
        ImGui::PopID();
    }
    return changed;
}

// The cast is unchecked: the caller must already know that the object is a Transform.
bool editTransform(rim::Object& object) {
    auto& t = static_cast<rim::Transform&>(object);
    bool changed = false;
    rim::Vec3 p = t.localPosition(), e = t.localEulerAngles(), s = t.localScale();
    if (ImGui::DragFloat3("localPosition", &p.x, 0.05f)) {
        t.setLocalPosition(p);
        changed = true;
    }
    if (ImGui::DragFloat3("localEulerAngles", &e.x, 0.5f)) {
        t.setLocalEulerAngles(e);
        changed = true;
    }
    if (ImGui::DragFloat3("localScale", &s.x, 0.05f)) {
        t.setLocalScale(s);
        changed = true;
    }
    return changed;
}

}  // namespace app
