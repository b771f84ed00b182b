/*
 * Takes one component through its whole life in a single world: added to an inactive object,
 * activated, ticked, called by the scheduler, used to run a coroutine and destroyed. Probe writes
 * its lifecycle callbacks to the test's list, whose order is checked at the end.
 */
#include <gtest/gtest.h>

#include "platform/core/reflect/type_builder.h"
#include "platform/testing/test_world.h"

namespace rim {

class Probe : public Component {
    RIM_OBJECT(Probe)
public:
    std::vector<std::string>* out = nullptr;
    int fired = 0;
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void Fire() { ++fired; }
    void note(const char* s) {
        if (out) out->push_back(s);
    }
};

RIM_REGISTER(Probe, Component, "Tests.Probe") { t.op("Fire", &Probe::Fire); }

namespace {

Routine counter(int& n) {
    for (;;) {
        ++n;
        co_await waitSeconds(0.5f);
    }
}

TEST(Smoke, LifecycleScheduleRoutine) {
    testing::TestWorld w;
    std::vector<std::string> events;
    SceneObject& o = w.create("a");
    // Inactive while the component is added, so that awake waits until `out` is set and is
    // recorded.
    o.setActive(false);
    auto& p = w.add<Probe>(o);
    p.out = &events;
    o.setActive(true);
    w.step(1);
    p.invoke("Fire", 0.0f);
    EXPECT_EQ(p.fired, 0);
    EXPECT_TRUE(p.isInvoking("Fire"));
    w.step(1);
    EXPECT_EQ(p.fired, 1);
    int n = 0;
    // The routine runs at once up to its first wait, which makes n 1. The waits then end at about
    // 0.5 and 1.0 s, giving 3 after 1.01 s.
    p.startRoutine(counter(n));
    EXPECT_EQ(n, 1);
    w.stepSeconds(1.01f);
    EXPECT_EQ(n, 3);
    w.runtime().destroy(&o);
    Ref<Probe> ref(&p);
    w.step(1);
    EXPECT_FALSE(ref);
    std::vector<std::string> want{"awake", "enable", "start", "update", "update"};
    ASSERT_GE(events.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 5), want);
    EXPECT_EQ(events[events.size() - 2], "disable");
    EXPECT_EQ(events.back(), "destroy");
    EXPECT_EQ(w.log().errorCount(), 0u) << w.log().joined();
}

}  // namespace
}  // namespace rim
