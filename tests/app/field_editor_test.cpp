// The inspector's field widgets over every registered type, in a Dear ImGui context with
// no window: each type's fields draw without faults.
#include "app/inspector/field_editor.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include "platform/core/reflect/type_info.h"
#include "platform/core/runtime.h"
#include "platform/testing/test_world.h"

namespace {

// Owns the current ImGui context for its lifetime, so it must exist before any widget is drawn and
// outlive the last frame.
class HeadlessImgui {
public:
    HeadlessImgui() {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        // A null name stops ImGui from reading or writing a settings file in the working
        // directory.
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(800, 600);
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        // Asking for the pixels builds the font atlas, which NewFrame needs when no renderer
        // backend does it; the pixels themselves go unused.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    }
    ~HeadlessImgui() { ImGui::DestroyContext(); }
    template <class F>
    void frame(F&& draw) {
        // ImGui asserts on a zero time step after its first frame.
        ImGui::GetIO().DeltaTime = 1.0f / 60.0f;
        ImGui::NewFrame();
        ImGui::Begin("test");
        draw();
        ImGui::End();
        ImGui::Render();
    }
};

TEST(FieldEditor, EveryRegisteredTypeDrawsItsFields) {
    HeadlessImgui gui;
    rim::testing::TestWorld w;
    size_t drawn = 0;
    for (const rim::TypeInfo* t : rim::TypeRegistry::instance().all()) {
        // A type without a factory cannot be made here.
        if (!t->create || t->kind == rim::TypeKind::SceneObject) continue;
        if (t->kind == rim::TypeKind::Component) {
            rim::SceneObject& o = w.create(t->shortName);
            o.setActive(false);  // fields only: no lifecycle runs
            rim::Component* c = o.addComponent(*t);
            if (!c) continue;
            gui.frame([&] { app::editFields(w.runtime(), *t, static_cast<rim::Object*>(c)); });
        } else {
            std::unique_ptr<rim::Object> a = t->create();
            gui.frame([&] { app::editFields(w.runtime(), *t, a.get()); });
        }
        ++drawn;
    }
    // The floor keeps the test from passing on an empty registry or when nearly every type was
    // skipped.
    EXPECT_GT(drawn, 50u);
}

}  // namespace
