// The level blocks as scene files and `rimrush types` see them, and their defaults at work.
#include <set>

#include <gtest/gtest.h>

#include "platform/core/prefs/memory_prefs_store.h"
#include "platform/testing/test_world.h"
#include "tests/toolkit_core/registered_types_check.h"

namespace quorvel {
namespace {

using quorvel::testing::callEveryOperation;

using rim::TypeKind;

struct Expected {
    const char* fullName;
    TypeKind kind;
    std::vector<std::string> fields;  // designer fields then run-time state, in order
};

const std::vector<Expected>& expectedTypes() {
    static const std::vector<Expected> types = {
        {"Quorvel.Levels.ActiveScene", TypeKind::Struct, {"name", "buildIndex"}},
        {"Quorvel.Levels.G_AddLevel_Controller",
         TypeKind::Component,
         {"loadIndexName", "loadIndex", "displayIndexName", "displayIndex", "scene",
          "isAlreadyUapdatedValue"}},
        {"Quorvel.Levels.G_AddLevel_Initializer",
         TypeKind::Component,
         {"loadIndexName", "loadIndex", "displayIndexName", "displayIndex"}},
        {"Quorvel.GetSet.G_AddSetLoadScene",
         TypeKind::Component,
         {"selectTriggerEvent", "selectSceneMode", "delayTime", "scene_ID", "restartScene_ID",
          "displayIndexName", "sceneBuildCount", "isSceneloadAlreadyTriggered", "selectedEnums"}},
        {"Quorvel.GetSet.G_AddGetSceneBuildIndex",
         TypeKind::Component,
         {"selectTriggerEvent", "sceneIndex", "scene"}},
        {"G_AddSetInitializeScenes",
         TypeKind::Component,
         {"currentSceneIndex", "currentSceneIndexName", "currentDisplayIndex",
          "currentDisplayIndexName", "scene_ID"}},
    };
    return types;
}

TEST(LevelRegisteredTypes, NamesKindsAndFieldOrder) {
    for (const Expected& e : expectedTypes()) {
        const rim::TypeInfo* t = rim::TypeRegistry::instance().find(e.fullName);
        ASSERT_NE(t, nullptr) << e.fullName;
        EXPECT_EQ(t->kind, e.kind) << e.fullName;
        std::vector<std::string> fields;
        for (const rim::FieldInfo* f : t->allFields()) fields.push_back(f->name);
        EXPECT_EQ(fields, e.fields) << e.fullName;
    }
}

// Every level block with its default fields, run for hundreds of frames with each of its
// operations called. Without a build, the loads they ask for are refused and logged.
TEST(LevelRegisteredTypes, DefaultsRunAndEveryOperationIsSafe) {
    rim::testing::TestWorld w;
    w.runtime().services().set<rim::PrefsStore>(std::make_shared<rim::MemoryPrefsStore>());
    rim::SceneObject& o = w.create("everything");
    o.setActive(false);
    std::vector<rim::Component*> components;
    for (const Expected& e : expectedTypes()) {
        if (e.kind != TypeKind::Component) continue;
        components.push_back(o.addComponent(*rim::TypeRegistry::instance().find(e.fullName)));
        ASSERT_NE(components.back(), nullptr) << e.fullName;
    }
    auto callAll = [&] {
        for (rim::Component* c : components) callEveryOperation(*c);
    };
    o.setActive(true);
    w.step(300);
    callAll();
    w.step(300);
    o.setActive(false);
    callAll();
    o.setActive(true);
    w.step(300, 1.0f / 30);
    w.runtime().destroy(&o);
    w.step(10);
    // The operations did run: the initializer and the reset asked for scenes.
    EXPECT_TRUE(w.log().contains("cannot be loaded")) << w.log().joined();
    for (const rim::LogLine& l : w.log().lines()) {
        if (l.level != rim::LogLevel::Error) continue;
        EXPECT_NE(l.text.find("cannot be loaded: the build holds 0 scenes"), std::string::npos)
            << l.text;
    }
}

}  // namespace
}  // namespace quorvel
