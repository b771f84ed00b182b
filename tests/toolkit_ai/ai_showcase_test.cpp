// The ai_showcase scene in content/ played headless through the program's own engine setup:
// the AI cars lap the track round the parked posts, and a tapped point sends the guide.
#include <cmath>
#include <cstdio>

#include <gtest/gtest.h>

#include "app/engine_setup.h"
#include "app/input_access.h"
#include "platform/core/engine.h"
#include "platform/core/gui.h"
#include "platform/core/scenes/asset_database.h"
#include "platform/core/scenes/scene_file_loader.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "toolkit/ai/ai_car_engine.h"

namespace quorvel {
namespace {

constexpr float kFrame = 1.0f / 60;

// Headless run of the scene. The log capture is declared before the runtime, so it is constructed
// first and destroyed last, and it covers the runtime's whole life, including start-up.
class AiShowcase : public ::testing::Test {
protected:
    void SetUp() override {
        app::EngineConfig cfg;
        // Preferences held in memory and a fixed seed keep one run from influencing the next.
        cfg.memoryPrefs = true;
        cfg.seed = 7;
        ASSERT_TRUE(app::installEngine(rt, cfg));
        // Input and Gui each get the same 540 by 960 screen, so a projected tap position means the
        // same to both.
        app::injectorOf(rt).setScreenSize(540, 960);
        rim::Gui::setScreenSize(rt, {540, 960});
        rim::Scene& scene = rt.createScene("ai_showcase");
        rim::SceneFileLoader loader(rt);
        bool loaded = loader.loadFile(scene, "scenes/ai_showcase");
        std::string errors;
        // The loader's messages are gathered before the assertion so that a failed load prints its
        // causes.
        for (const auto& e : loader.errors()) errors += std::string(e.what()) + "\n";
        ASSERT_TRUE(loaded) << errors;
        rt.activate(loader.objects());
    }
    rim::SceneObject* object(std::string_view name) { return rt.find(name); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.step(kFrame);
    }

    rim::LogCapture log;
    rim::Runtime rt;
};

TEST_F(AiShowcase, EveryCarLapsTwiceIn120SecondsAndNeverStaysStuck) {
    // Per-car tally. A negative stillSince means the car is moving; otherwise it holds the time at
    // which the current stop began.
    struct Car {
        G_Add_AiCar_Engine* engine = nullptr;
        int lastNode = 0, laps = 0;
        double lapStart = 0, stillSince = -1, longestStill = 0;
        bool avoided = false;
        std::vector<double> lapTimes;
    };
    std::vector<Car> cars;
    for (const char* name : {"AI car A", "AI car B", "AI car C"}) {
        rim::SceneObject* o = object(name);
        ASSERT_NE(o, nullptr) << name;
        Car c;
        c.engine = o->getComponent<G_Add_AiCar_Engine>();
        cars.push_back(c);
        ASSERT_NE(cars.back().engine, nullptr);
        // The lap check below relies on exactly 16 nodes, with 15 as the last index.
        ASSERT_EQ(cars.back().engine->nodes.size(), 16u) << name;
    }
    // 7200 steps of 1/60 s make the 120 seconds.
    for (int f = 0; f < 120 * 60; ++f) {
        rt.step(kFrame);
        const double t = rt.time().timeAsDouble();
        for (Car& c : cars) {
            const int node = c.engine->currentNode;
            // Only the wrap from node 15 to node 0 counts, so starting at node 0 is not a lap. The
            // first lap time runs from time zero because lapStart begins at 0.
            if (node == 0 && c.lastNode == 15) {
                c.lapTimes.push_back(t - c.lapStart);
                c.lapStart = t;
                ++c.laps;
            }
            c.lastNode = node;
            c.avoided = c.avoided || c.engine->isAvoiding;
            const float speed = c.engine->rigidbody->speed();
            // A stop is one unbroken run of slow frames: slow from 10.0 to 12.5 s gives 2.5, and a
            // single frame at 0.5 or faster starts the count afresh.
            if (speed < 0.5f) {
                if (c.stillSince < 0) c.stillSince = t;
                c.longestStill = std::max(c.longestStill, t - c.stillSince);
            } else {
                c.stillSince = -1;
            }
        }
    }
    for (const Car& c : cars) {
        std::string laps;
        for (double l : c.lapTimes) laps += " " + std::to_string(l).substr(0, 5);
        std::printf("%s: %d laps, lap times (s):%s; longest stop %.2f s\n",
                    c.engine->sceneObject().name().c_str(), c.laps, laps.c_str(), c.longestStill);
        EXPECT_GE(c.laps, 2) << c.engine->sceneObject().name();
        EXPECT_LE(c.longestStill, 3.0) << c.engine->sceneObject().name();
        EXPECT_TRUE(c.avoided) << c.engine->sceneObject().name() << " never saw a post";
    }
    EXPECT_EQ(log.errorCount(), 0u) << log.joined();
}

TEST_F(AiShowcase, ATapOnTheYardSendsTheGuideThere) {
    frames(30);
    rim::SceneObject* guide = object("Guide");
    ASSERT_NE(guide, nullptr);
    const rim::Vec3 goal{12, 0, -21};  // across the yard, past the long wall
    rim::Camera* camera = rim::Camera::main(rt);
    ASSERT_NE(camera, nullptr);
    // The tap is aimed by projecting the goal through the main camera, so the test holds no pixel
    // positions of its own.
    const rim::Vec3 screen = camera->worldToScreenPoint(goal);
    app::injectorOf(rt).pointerDown({screen.x, screen.y});
    // The pointer stays down for two frames so the press is seen by the step before the release
    // arrives.
    frames(2);
    app::injectorOf(rt).pointerUp({screen.x, screen.y});
    frames(10 * 60);
    const rim::Vec3 at = guide->transform().position();
    // Only the ground distance counts; the height of the guide's origin is ignored.
    EXPECT_LT(std::hypot(at.x - goal.x, at.z - goal.z), 0.6f) << at.x << ", " << at.z;
    // The wanderers were scattered onto the yard at start.
    for (const char* w : {"Wanderer 0", "Wanderer 1", "Wanderer 2"})
        EXPECT_NEAR(object(w)->transform().position().y, 1.6f, 0.3f) << w;
    EXPECT_EQ(log.errorCount(), 0u) << log.joined();
}

}  // namespace
}  // namespace quorvel
