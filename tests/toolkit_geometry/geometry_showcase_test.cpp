// The geometry_showcase scene in content/ played headless through the program's own engine
// setup: the guard's cone finds targets, the laser bounces and turns with a tapped mirror,
// and a tapped log is cut where the tap landed.
#include <cmath>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/engine_setup.h"
#include "app/input_access.h"
#include "platform/core/engine.h"
#include "platform/core/gui.h"
#include "platform/core/scenes/scene_file_loader.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh.h"
#include "toolkit/geometry/field_of_view.h"

namespace quorvel {
namespace {

constexpr float kFrame = 1.0f / 60;

class GeometryShowcase : public ::testing::Test {
protected:
    void SetUp() override {
        app::EngineConfig cfg;
        cfg.memoryPrefs = true;
        ASSERT_TRUE(app::installEngine(rt, cfg));
        app::injectorOf(rt).setScreenSize(540, 960);
        rim::Gui::setScreenSize(rt, {540, 960});
        rim::Scene& scene = rt.createScene("geometry_showcase");
        rim::SceneFileLoader loader(rt);
        bool loaded = loader.loadFile(scene, "scenes/geometry_showcase");
        std::string errors;
        for (const auto& e : loader.errors()) errors += std::string(e.what()) + "\n";
        ASSERT_TRUE(loaded) << errors;
        rt.activate(loader.objects());
        seconds(0.5f);
    }
    rim::SceneObject& object(std::string_view name) {
        rim::SceneObject* o = rt.find(name);
        if (!o) throw std::runtime_error("no object " + std::string(name));
        return *o;
    }
    void seconds(float s) {
        for (float t = 0; t < s; t += kFrame) rt.step(kFrame);
    }
    // A tap where the main camera sees `world`.
    void tap(rim::Vec3 world) {
        const rim::Vec3 p = rim::Camera::main(rt)->worldToScreenPoint(world);
        app::injectorOf(rt).pointerDown({p.x, p.y});
        rt.step(kFrame);
        rt.step(kFrame);
        app::injectorOf(rt).pointerUp({p.x, p.y});
        seconds(0.5f);
    }
    const rim::LineRenderer& laser() { return *object("Laser").getComponent<rim::LineRenderer>(); }

    rim::LogCapture log;
    rim::Runtime rt;
};

TEST_F(GeometryShowcase, TheSpinningGuardListsTargetsItSeesAndDrawsItsCone) {
    auto* eye = object("View cone").getComponent<G_AddSetFieldOfView>();
    ASSERT_NE(eye, nullptr);
    seconds(10);  // more than one turn at 40 degrees a second
    // Three targets in the open; targets 0 and 3 stand behind pillars seen from the guard.
    std::set<std::string> seen;
    for (const auto& t : eye->visibleTargets) seen.insert(t->sceneObject().name());
    EXPECT_EQ(seen, (std::set<std::string>{"Target 1", "Target 2", "Target 4"}));
    EXPECT_EQ(eye->visibleTargets.size(), seen.size()) << "each listed once";
    ASSERT_NE(eye->viewMesh, nullptr);
    EXPECT_GE(eye->viewMesh->vertexCount(), 71);  // 70 rays and the centre, plus edges
    EXPECT_EQ(log.errorCount(), 0u) << log.joined();
}

TEST_F(GeometryShowcase, TheLaserBouncesAndATappedMirrorTurnsIt) {
    const rim::LineRenderer& line = laser();
    ASSERT_EQ(line.positionCount(), 4);  // muzzle, two mirrors, the left wall
    EXPECT_NEAR(line.getPosition(3).x, -11.7f, 0.05f);
    EXPECT_NEAR(object("Spark").transform().position().x, -11.7f, 0.05f);

    tap(object("Mirror 2").transform().position());
    // The second mirror now sends the line right, where nothing stops it: it runs out its
    // length and the last step repeats the far end.
    ASSERT_EQ(line.positionCount(), 7);
    EXPECT_GT(line.getPosition(3).x, 20);
    EXPECT_EQ(line.getPosition(6), line.getPosition(3));

    tap(object("Mirror 2").transform().position());
    EXPECT_EQ(line.positionCount(), 4);
    EXPECT_EQ(log.errorCount(), 0u) << log.joined();
}

TEST_F(GeometryShowcase, ATappedLogIsCutWhereTheTapLanded) {
    rim::SceneObject& log0 = object("Log 0");
    const rim::Vec3 at = log0.transform().position() + rim::Vec3{1.5f, 0.5f, 0};
    tap(at);
    EXPECT_FALSE(log0.activeSelf());
    std::vector<rim::SceneObject*> pieces;
    for (rim::Rigidbody* b : rt.findObjectsOfType<rim::Rigidbody>())
        pieces.push_back(&b->sceneObject());
    ASSERT_EQ(pieces.size(), 2u);
    // Lengths 1.5 and 4.5 of the 6-long log, split near x = 1.5.
    float lengths = 0;
    for (rim::SceneObject* p : pieces) lengths += p->transform().localScale().x;
    EXPECT_NEAR(lengths, 6, 1e-3);
    const float shorter =
        std::min(pieces[0]->transform().localScale().x, pieces[1]->transform().localScale().x);
    EXPECT_NEAR(shorter, 1.5f, 0.1f);
    EXPECT_EQ(log.errorCount(), 0u) << log.joined();
}

}  // namespace
}  // namespace quorvel
