#include <gtest/gtest.h>

#include "nav_world.h"
#include "platform/core/reflect/type_builder.h"

namespace rim::testing {
namespace {

// Samples the mesh when it wakes, as a spawner placing itself would.
class SampleOnEnable : public Component {
    RIM_OBJECT(SampleOnEnable)
public:
    bool found = false;
    void onEnable() override {
        found = NavMesh::samplePosition(transform().position(), 1).has_value();
    }
};
RIM_REGISTER(SampleOnEnable, Component, "Test.SampleOnEnable") {}

// Scene 0: a floor round x = 0; scene 1: a floor round x = 100. Each has a sampler placed
// before its floor in the file, and an agent.
class TwoFloors : public SceneSource {
public:
    int sceneCount() const override { return 2; }
    std::string sceneName(int i) const override { return i == 0 ? "Near" : "Far"; }
    bool build(Runtime& rt, Scene& scene, int index) override {
        float x = index == 0 ? 0.0f : 100.0f;
        SceneObject& sampler = scene.createObject("Sampler", true);
        sampler.transform().setPosition({x + 1, 0.2f, 1});
        sampler.addComponent<SampleOnEnable>();
        SceneObject& floor = scene.createObject("Floor", true);
        floor.transform().setPosition({x, -0.5f, 0});
        floor.transform().setLocalScale({10, 1, 10});
        floor.addComponent<NavGeometry>();
        SceneObject& agent = scene.createObject("Agent", true);
        agent.transform().setPosition({x - 3, 0, 0});
        agent.addComponent<NavMeshAgent>();
        return true;
    }
};

TEST(NavSceneLoad, TheMeshIsBakedFromTheLoadedSceneBeforeAnythingAsksForIt) {
    TestWorld w;
    NavMeshWorld& nav = installNavigation(w.runtime());
    TwoFloors source;
    w.runtime().setSceneSource(&source);

    w.runtime().loadScene(0);
    w.step(1);
    auto* sampler = w.runtime().findObjectOfType<SampleOnEnable>();
    ASSERT_NE(sampler, nullptr);
    EXPECT_TRUE(sampler->found);
    uint64_t bakes = nav.buildCount();
    auto* agent = w.runtime().findObjectOfType<NavMeshAgent>();
    ASSERT_TRUE(agent->setDestination({3, 0, 0}));
    w.stepSeconds(4);
    EXPECT_NEAR(agent->transform().position().x, 3.0f, 0.05f);

    w.runtime().loadScene(1);
    w.step(1);
    EXPECT_EQ(nav.buildCount(), bakes + 1);  // one bake per load
    sampler = w.runtime().findObjectOfType<SampleOnEnable>();
    EXPECT_TRUE(sampler->found);
    EXPECT_FALSE(nav.samplePosition({1, 0, 1}, 1, -1).has_value());  // the old floor is gone
    agent = w.runtime().findObjectOfType<NavMeshAgent>();
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->setDestination({103, 0, 2}));
}

}  // namespace
}  // namespace rim::testing
