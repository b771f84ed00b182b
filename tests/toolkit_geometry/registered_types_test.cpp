// The geometry blocks as scene files and `rimrush types` see them, and their defaults at work.
#include <gtest/gtest.h>

#include "platform/physics/physics_world.h"
#include "platform/testing/test_world.h"

namespace quorvel {
namespace {

using rim::TypeKind;

struct Expected {
    const char* fullName;
    std::vector<std::string> fields;  // designer fields then run-time state, in order
};

const std::vector<Expected>& expectedTypes() {
    static const std::vector<Expected> types = {
        {"Quorvel.GetSet.G_AddSetFieldOfView",
         {"targetMask", "blockMask", "viewEffectMaterial", "searchingRepeatRete", "viewRadius",
          "viewAngle", "effectResolution", "edgeResolveIterations", "edgeDistanceThreashold",
          "currentTarget", "viewMeshFilter", "viewMeshRenderer", "visibleTargets"}},
        {"Quorvel.Advanced.G_AddReflectiveLine",
         {"isEnableGameplayMode", "rayStartPoint", "lineStartPoint", "hiddenDetector", "isDrawLine",
          "selectRayCastType", "shootingSphereRadius", "reflectiveLayers", "blockLayers",
          "lineRenderer", "reflectionCount", "lineLength", "direction", "hitDistance"}},
        {"Quorvel.Advanced.G_AddCutCube",
         {"target", "targetMaterial", "hitPosition", "hitRotation", "hitScale"}},
    };
    return types;
}

TEST(GeometryRegisteredTypes, NamesKindsAndFieldOrder) {
    for (const Expected& e : expectedTypes()) {
        const rim::TypeInfo* t = rim::TypeRegistry::instance().find(e.fullName);
        ASSERT_NE(t, nullptr) << e.fullName;
        EXPECT_EQ(t->kind, TypeKind::Component) << e.fullName;
        std::vector<std::string> fields;
        for (const rim::FieldInfo* f : t->allFields()) fields.push_back(f->name);
        EXPECT_EQ(fields, e.fields) << e.fullName;
    }
}

// Every geometry block with its default fields, run for hundreds of frames with each of
// its operations called: the unset line and detector, and the cut's unset target, are
// logged missing references; nothing else fails.
TEST(GeometryRegisteredTypes, DefaultsRunAndEveryOperationIsSafe) {
    rim::testing::TestWorld w;
    rim::installPhysics(w.runtime());
    rim::SceneObject& o = w.create("everything");
    o.setActive(false);
    std::vector<rim::Component*> components;
    for (const Expected& e : expectedTypes()) {
        components.push_back(o.addComponent(*rim::TypeRegistry::instance().find(e.fullName)));
        ASSERT_NE(components.back(), nullptr) << e.fullName;
    }
    auto callAll = [&] {
        for (rim::Component* c : components)
            for (const rim::OpInfo* op : c->typeInfo().allOps())
                rim::invokeOperation(*c, op->name, {});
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
    EXPECT_TRUE(w.log().contains("G_AddCutCube.OnTriggerCutCube")) << w.log().joined();
    for (const rim::LogLine& l : w.log().lines()) {
        if (l.level != rim::LogLevel::Error) continue;
        EXPECT_EQ(l.text.find("MissingReferenceException"), 0u) << l.text;
    }
}

}  // namespace
}  // namespace quorvel
