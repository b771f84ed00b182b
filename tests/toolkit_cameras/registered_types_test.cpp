/*
 * Checks the camera components twice over: how they are described in the type registry, and how
 * they behave when run with nothing set up. One table of names and field lists feeds both tests.
 * The first looks up each name and compares kind and fields, then spot-checks some defaults; the
 * second picks the same names out of the whole registry, puts one of each on a single object and
 * drives it through active, inactive and destroyed phases before reading the log. A new camera
 * component needs a row in the table, or neither test will look at it.
 */
#include <set>

#include <gtest/gtest.h>

#include "tests/toolkit_core/registered_types_check.h"
#include "tests/toolkit_core/toolkit_probe.h"
#include "toolkit/cameras/camera_controller/follow_cameras.h"
#include "toolkit/cameras/camera_controller/multiple_targets.h"

namespace quorvel {
namespace {

using quorvel::testing::placeholderArgument;

struct Expected {
    const char* fullName;
    std::vector<std::string> fields;  // designer fields then run-time state, in order
};

const std::vector<Expected>& expectedTypes() {
    static const std::vector<Expected> types = {
        {"Quorvel.CameraController.G_AddCameraSmoothFollow",
         {"isEnableFollow", "target", "distance", "height", "heightDamping", "rotationDamping"}},
        {"Quorvel.CameraController.G_AddCameraSmoothFollow_2D",
         {"target", "offset", "condition", "targetPos", "interpVelocity"}},
        {"Quorvel.CameraController.G_AddCameraAccurateFollow",
         {"isEnableFollow", "distanceDamping", "rotationDamping", "offset", "maxZoom", "zoomSmooth",
          "isEnableCamZoom", "target"}},
        {"Quorvel.CameraController.G_AddCameraFollowInRange",
         {"moveSmooth", "targetTag", "offset", "minRange", "maxRange", "mainCamera", "target",
          "velocity", "posX", "posY", "posZ"}},
        {"Quorvel.CameraController.G_AddCameraAspect",
         {"projection", "newFieldOfView", "newOrthographSize", "triggerEvent", "mainCamera"}},
        {"Quorvel.CameraController.G_AddCameraMultipleTargets",
         {"projection", "targetList", "offset", "maxDistance", "moveSmooth", "minZoom", "maxZoom",
          "zoomLimiter", "mainCamera", "smoothVelocity", "defaultTarget", "lastCenterPoint",
          "centerPoint", "isCenterChanges"}},
        {"Quorvel.CameraController.G_AddCameraTarget",
         {"selectTargetType", "targetDistance", "frequency", "multipleTargets"}},
    };
    return types;
}

// Exact match against the table. The registry can hold types from other areas too, and those must
// stay out of the component count in the run test.
bool isCamerasName(const std::string& name) {
    for (const Expected& e : expectedTypes())
        if (name == e.fullName) return true;
    return false;
}

TEST(CamerasRegisteredTypes, NamesKindsAndFieldOrder) {
    for (const Expected& e : expectedTypes()) {
        const rim::TypeInfo* t = rim::TypeRegistry::instance().find(e.fullName);
        // Stops the test here, because the next lines read through the pointer.
        ASSERT_NE(t, nullptr) << e.fullName;
        EXPECT_EQ(t->kind, rim::TypeKind::Component) << e.fullName;
        std::vector<std::string> fields;
        for (const rim::FieldInfo* f : t->allFields()) fields.push_back(f->name);
        // Compares whole vectors, so a missing, extra or swapped field fails alike.
        EXPECT_EQ(fields, e.fields) << e.fullName;
    }
    // Defaults a designer relies on.
    EXPECT_FLOAT_EQ(G_AddCameraAccurateFollow().maxZoom, 40);
    EXPECT_FLOAT_EQ(G_AddCameraAccurateFollow().zoomSmooth, 5);
    EXPECT_EQ(G_AddCameraMultipleTargets().projection,
              G_AddCameraMultipleTargets::CameraProjection::Nothing);
    EXPECT_EQ(G_AddCameraTarget().selectTargetType, G_AddCameraTarget::TargetType::Nothing);
}

// Every block with its default fields, run for hundreds of frames with each operation
// called: nothing crashes and every failure is a logged missing reference.
TEST(CamerasRegisteredTypes, DefaultsRunAndEveryOperationIsSafe) {
    rim::testing::TestWorld w;
    rim::SceneObject& o = w.create("everything");
    // Kept inactive until all components are on it, so none starts with its neighbours missing.
    o.setActive(false);
    std::vector<rim::Component*> components;
    for (const rim::TypeInfo* t : rim::TypeRegistry::instance().all())
        if (t->kind == rim::TypeKind::Component && isCamerasName(t->fullName))
            components.push_back(o.addComponent(*t));
    // Seven rows, so seven components: a type that is registered twice or not at all stops the
    // test.
    ASSERT_EQ(components.size(), expectedTypes().size());
    auto callAll = [&] {
        for (rim::Component* c : components)
            for (const rim::OpInfo* op : c->typeInfo().allOps())
                rim::invokeOperation(*c, op->name, placeholderArgument(op->arg));
    };
    o.setActive(true);
    w.step(300);
    callAll();
    w.step(300);
    o.setActive(false);
    w.step(30);
    // The same calls again, on an object that has been inactive for 30 frames.
    callAll();
    o.setActive(true);
    w.step(300, 1.0f / 30);
    // Ten more frames follow the destroy, so that work left pending on the object would show in
    // the log.
    w.runtime().destroy(&o);
    w.step(10);
    // The accurate follow found no player: its failure is a logged one.
    EXPECT_TRUE(w.log().contains("G_AddCameraAccurateFollow")) << w.log().joined();
    EXPECT_TRUE(testing::onlyMissingReferenceErrors(w.log())) << w.log().joined();
}

}  // namespace
}  // namespace quorvel
