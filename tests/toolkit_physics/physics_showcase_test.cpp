// The physics showcase scene in content/ (physics_showcase) loads headless, and pressing
// its buttons moves the crates, the ball, the platform and the 2D boxes as its header says.
#include <gtest/gtest.h>

#include "platform/core/scenes/asset_database.h"
#include "platform/core/scenes/scene_file_loader.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics2d/physics2d_world.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/ui/button.h"
#include "toolkit/core/variables/variables.h"

namespace quorvel {
namespace {

class ShowcaseRun {
public:
    ShowcaseRun() {
        rim::installPhysics(rt);
        rim::installPhysics2D(rt);
        auto root = rim::ContentRoot::find();
        if (!root) throw std::runtime_error("no content folder");
        rim::AssetDatabase::install(rt, *root);
        rim::Scene& scene = rt.createScene("physics_showcase");
        rim::SceneFileLoader loader(rt);
        loaded = loader.loadFile(scene, "scenes/physics_showcase");
        for (const auto& e : loader.errors()) errors += std::string(e.what()) + "\n";
        if (loaded) rt.activate(loader.objects());
        objects = loader.objects();
        bumpPoint = rim::AssetDatabase::of(rt).load<Var_Vector3>("physics_showcase/bump_point");
    }

    void press(const std::string& label) {
        rim::SceneObject* o = rt.find(label + " button");
        ASSERT_NE(o, nullptr) << label;
        o->getComponent<rim::Button>()->Press();
        rt.step(kFrame);
    }
    void seconds(float s) {
        for (float t = 0; t < s; t += kFrame) rt.step(kFrame);
    }
    rim::Vec3 at(std::string_view name) { return object(name).transform().position(); }
    rim::SceneObject& object(std::string_view name) {
        for (rim::SceneObject* o : objects)
            if (o->name() == name) return *o;
        throw std::runtime_error("no object " + std::string(name));
    }
    rim::Rigidbody& body(std::string_view name) {
        return *object(name).getComponent<rim::Rigidbody>();
    }
    int logged(std::string_view text) {
        int n = 0;
        for (const auto& l : log.lines()) n += l.text == text;
        return n;
    }

    static constexpr float kFrame = 1.0f / 60;
    rim::LogCapture log;  // before the runtime, so it sees everything
    rim::Runtime rt;
    bool loaded = false;
    std::string errors;
    Var_Vector3* bumpPoint = nullptr;
    std::vector<rim::SceneObject*> objects;  // with the inactive ones
};

TEST(PhysicsShowcase, ButtonsMoveTheCratesBallPlatformAndTwoDBoxes) {
    ShowcaseRun run;
    ASSERT_TRUE(run.loaded) << run.errors;
    ASSERT_NE(run.bumpPoint, nullptr);

    // The ball drops onto the bumper at start and is thrown up and to the right.
    run.seconds(3);
    EXPECT_EQ(run.logged("Bumper : ball launched"), 1) << run.log.joined();
    EXPECT_NEAR(run.bumpPoint->Value.x, -3, 0.1f);  // where the ball touched the bumper
    EXPECT_LT(run.bumpPoint->Value.y, 1.0f);
    rim::Vec3 landed = run.at("Ball");
    EXPECT_GT(landed.x, -1.0f);
    EXPECT_NEAR(landed.y, 0.4f, 0.05f);
    EXPECT_NEAR(landed.z, 2.5f, 0.1f);

    // Crates, one button each.
    const rim::Vec3 push0 = run.at("Push crate"), hop0 = run.at("Hop crate"),
                    spin0 = run.at("Spin crate");
    run.press("Push");
    run.press("Hop");
    run.press("Spin");
    run.seconds(2);
    EXPECT_GT(run.at("Push crate").z - push0.z, 1.0f);
    EXPECT_NEAR(run.at("Push crate").x, push0.x, 0.1f);
    // Its forward (45 degrees) turned once more by its own turn: straight along +x.
    EXPECT_GT(run.at("Hop crate").x - hop0.x, 0.8f);
    EXPECT_NEAR(run.at("Hop crate").z, hop0.z, 0.2f);
    EXPECT_GT(run.at("Spin crate").z - spin0.z, 0.2f);
    EXPECT_GT(std::fabs(run.object("Spin crate").transform().eulerAngles().y), 5.0f);

    // The fan lifts its crate for 1.5 s, then switches itself off and the crate lands.
    run.press("Fan");
    float peak = 0;
    for (int i = 0; i < 90; ++i) {
        run.seconds(ShowcaseRun::kFrame);
        peak = std::max(peak, run.at("Fan crate").y);
    }
    EXPECT_GT(peak, 1.5f);
    EXPECT_FALSE(run.object("Fan").activeSelf());
    run.seconds(2);
    EXPECT_NEAR(run.at("Fan crate").y, 0.5f, 0.05f);

    // One impulse up for all: the crate of mass 2 rises least.
    run.press("Lift all");
    float up[4] = {};
    const char* names[4] = {"Push crate", "Hop crate", "Spin crate", "Fan crate"};
    for (int f = 0; f < 60; ++f) {
        run.seconds(ShowcaseRun::kFrame);
        for (int i = 0; i < 4; ++i) up[i] = std::max(up[i], run.at(names[i]).y);
    }
    EXPECT_GT(up[0], 1.2f);
    EXPECT_GT(up[3], 1.2f);
    EXPECT_LT(up[2], 1.0f);
    EXPECT_GT(up[2], 0.6f);
    run.seconds(2);

    // The cycle pulls crates one per tap along their own backward axes, mass or not.
    rim::Vec3 before[4];
    for (int i = 0; i < 4; ++i) before[i] = run.at(names[i]);
    for (int i = 0; i < 3; ++i) run.press("Next crate");
    run.seconds(2);
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(rim::Vec3::distance(run.at(names[i]), before[i]), 0.3f) << names[i];
    EXPECT_LT(rim::Vec3::distance(run.at(names[3]), before[3]), 0.05f);

    // Back to the bumper, which throws the ball again.
    run.press("Roll ball");
    run.seconds(3);
    EXPECT_EQ(run.logged("Bumper : ball launched"), 2) << run.log.joined();

    // The platform by velocity: right in world space, left in its driver's local space.
    const rim::Vec3 p0 = run.at("Platform");
    run.press("Platform >");
    run.seconds(1);
    EXPECT_NEAR(run.at("Platform").x - p0.x, 1.5f * (1 + ShowcaseRun::kFrame), 0.1f);
    run.press("Stop");
    EXPECT_EQ(run.body("Platform").velocity(), rim::Vec3{});
    const rim::Vec3 p1 = run.at("Platform");
    run.press("Platform <");
    run.seconds(1);
    EXPECT_NEAR(run.at("Platform").x - p1.x, -1.5f * (1 + ShowcaseRun::kFrame), 0.1f);
    run.press("Stop");
    EXPECT_NEAR(run.at("Platform").y, p0.y, 1e-4f);

    // The held crate hangs until released.
    EXPECT_NEAR(run.at("Held crate").y, 3, 1e-4f);
    run.press("Release");
    EXPECT_TRUE(run.log.contains("OnTriggerSetTargetIsKinematic: False"));
    run.seconds(2);
    EXPECT_LT(run.at("Held crate").y, 0.8f);

    // 2D: the red box reaches the zone unseen; the blue one lights the lamp.
    run.press("Kick red 2D");
    run.seconds(2.5f);
    EXPECT_GT(run.at("Red 2D").x, 3.6f);
    EXPECT_FALSE(run.object("Lamp").activeSelf());
    run.press("Kick blue 2D");
    run.seconds(2.5f);
    EXPECT_GT(run.at("Blue 2D").x, 3.0f);
    EXPECT_TRUE(run.object("Lamp").activeSelf());
    EXPECT_EQ(run.logged("Zone 2D : blue box arrived"), 1);

    // The purple box: its position lock was replaced by the rotation lock alone.
    auto& frozen = *run.object("Frozen 2D").getComponent<rim::Rigidbody2D>();
    EXPECT_EQ(frozen.constraints, rim::RigidbodyConstraints2D::FreezeRotation);
    const float x0 = run.at("Frozen 2D").x;
    for (int i = 0; i < 6; ++i) {
        run.press("Shuffle 2D");
        run.seconds(0.8f);
    }
    EXPECT_TRUE(run.log.contains("Shuffler: "));
    EXPECT_EQ(frozen.rotation(), 0.0f);
    EXPECT_GT(run.at("Frozen 2D").y, 3.0f);  // still on the strip, between its walls
    EXPECT_LT(std::fabs(run.at("Frozen 2D").x - x0), 5.0f);
    run.seconds(1);
    const float y0 = run.at("Frozen 2D").y;
    run.press("Lift 2D");
    run.seconds(0.3f);
    EXPECT_GT(run.at("Frozen 2D").y - y0, 0.8f);

    EXPECT_EQ(run.log.errorCount(), 0u) << run.log.joined();
    EXPECT_EQ(run.log.count(rim::LogLevel::Warning), 0u) << run.log.joined();
}

}  // namespace
}  // namespace quorvel
