/*
 * Checks a ParticleSystem over simulated time: emission, bursts, play control, movement, access to
 * live particles and changes over their lifetime. Tests usually start from quietSystem(), switch
 * on the one feature they need, step the world in fixed slices and compare exact counts. Those
 * counts hold because lifetimes are fixed and are chosen to outlast the test, except where dying
 * is the point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render/particle_system.h"
#include "platform/testing/test_world.h"

namespace rim {
namespace {

// Fifty steps make one second.
constexpr float kDt = 0.02f;

// A system that emits only what a case asks for.
ParticleSystem& quietSystem(testing::TestWorld& w, const char* name = "fx") {
    SceneObject& o = w.create(name);
    // The object is switched off while the component is added and set up, so playOnAwake is
    // already false when it is activated and the system doesn't start by itself.
    o.setActive(false);
    auto& ps = w.add<ParticleSystem>(o);
    ps.main.playOnAwake = false;
    ps.emission.rateOverTime = 0;
    // Equal ends make the lifetime a fixed 10 seconds, longer than the tests that keep this value
    // run, so their particles don't die and spoil the counts.
    ps.main.startLifetime = {10, 10};
    ps.randomSeed = 7;
    o.setActive(true);
    return ps;
}

TEST(ParticleSystem, WithoutPlayOnAwakeItWaitsForPlay) {
    testing::TestWorld w;
    auto& ps = quietSystem(w);
    ps.emission.rateOverTime = 20;
    w.step(10, kDt);  // its first frames (and start) go by without a play
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 0);
    ps.play();
    w.step(10, kDt);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_GT(ps.particleCount(), 0);
}

TEST(ParticleSystem, RateOverTimeEmitsThatManyPerSecond) {
    struct Case {
        // A particle appears only once a whole one is due: 7 per second for 2 seconds gives 14,
        // while 3 per second for 0.3 seconds comes to 0.9 and gives none.
        float rate, seconds;
        int expected;
    } cases[] = {{10, 1, 10}, {50, 0.5f, 25}, {7, 2, 14}, {0, 1, 0}, {3, 0.3f, 0}};
    for (const Case& c : cases) {
        testing::TestWorld w;
        auto& ps = quietSystem(w);
        ps.emission.rateOverTime = c.rate;
        ps.play();
        // The division can land just under a whole number in float, and plain truncation would
        // then lose a step.
        w.step(static_cast<int>(std::lround(c.seconds / kDt)), kDt);
        EXPECT_EQ(ps.particleCount(), c.expected) << c.rate << "/s for " << c.seconds << " s";
    }
}

TEST(ParticleSystem, BurstsFireOncePerCycleAndRepeatWhenLooping) {
    testing::TestWorld w;
    auto& ps = quietSystem(w);
    ps.main.duration = 1;
    // The first burst emits 30 at time 0. The second emits 5 at 0.5 s and, with two cycles 0.1 s
    // apart, 5 more at 0.6 s. By 0.72 s that makes 40; by 1.02 s the one-second loop has restarted
    // and added 30 for a total of 70.
    ps.emission.bursts = {{0, 30, 1, 0.01f, 1}, {0.5f, 5, 2, 0.1f, 1}};
    ps.play();
    w.step(1, kDt);
    EXPECT_EQ(ps.particleCount(), 30);
    w.stepSeconds(0.7f, kDt);
    EXPECT_EQ(ps.particleCount(), 40);  // both cycles of the 0.5 s burst
    w.stepSeconds(0.3f, kDt);           // into the second loop: the t = 0 burst again
    EXPECT_EQ(ps.particleCount(), 70);
}

TEST(ParticleSystem, MaxParticlesCapsEmission) {
    testing::TestWorld w;
    auto& ps = quietSystem(w);
    ps.main.maxParticles = 12;
    // emit() works without play(), and the cap still holds.
    ps.emit(50);
    EXPECT_EQ(ps.particleCount(), 12);
}

TEST(ParticleSystem, ANonLoopingSystemStopsWhenItsLastParticleDies) {
    testing::TestWorld w;
    auto& ps = quietSystem(w);
    ps.main.looping = false;
    ps.main.duration = 1;
    ps.main.startLifetime = {0.5f, 0.5f};
    ps.emission.rateOverTime = 20;
    ps.play();
    w.stepSeconds(0.5f, kDt);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_TRUE(ps.isEmitting());
    // Now at 1.1 s: emission ended at 1 s, but particles born after 0.6 s are still inside their
    // half second. At 1.7 s even those born last have died, and only then does the system count as
    // stopped.
    w.stepSeconds(0.6f, kDt);
    EXPECT_TRUE(ps.isPlaying());  // done emitting, particles still alive
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_GT(ps.particleCount(), 0);
    w.stepSeconds(0.6f, kDt);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isStopped());
}

TEST(ParticleSystem, StopPauseAndClear) {
    testing::TestWorld w;
    auto& ps = quietSystem(w);
    ps.main.startLifetime = {1, 1};
    ps.emission.rateOverTime = 10;
    ps.play();
    w.stepSeconds(0.5f, kDt);
    int live = ps.particleCount();
    // Ten per second for half a second gives 5, none of them near the end of its one-second life.
    ASSERT_EQ(live, 5);

    ps.pause();
    Vec3 before = ps.particles()[0].position;
    // Longer than a particle's whole life, so the unchanged count shows that pausing stops ageing
    // as well as movement.
    w.stepSeconds(1, kDt);
    EXPECT_TRUE(ps.isPaused());
    EXPECT_EQ(ps.particleCount(), live);
    EXPECT_EQ(ps.particles()[0].position, before);

    ps.play();  // resumes
    EXPECT_TRUE(ps.isPlaying());
    ps.stop();  // stops emitting; the live ones run out
    // The oldest particle is now about 0.7 s old, so some must remain; one more second outlasts
    // them.
    w.stepSeconds(0.2f, kDt);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_GT(ps.particleCount(), 0);
    EXPECT_LE(ps.particleCount(), live);
    w.stepSeconds(1, kDt);
    EXPECT_EQ(ps.particleCount(), 0);

    ps.play();
    w.stepSeconds(0.5f, kDt);
    // Clearing removes the live particles at once, with no step in between.
    ps.stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST(ParticleSystem, WorldParticlesStayBehindAMovingEmitterLocalOnesMoveWithIt) {
    for (auto space : {ParticleSimulationSpace::World, ParticleSimulationSpace::Local}) {
        testing::TestWorld w;
        auto& ps = quietSystem(w);
        ps.main.simulationSpace = space;
        ps.main.startSpeed = {0, 0};
        ps.shape.enabled = false;
        ps.emit(1);
        // The emitter moves only after the particle exists. Without speed or shape the particle
        // was born at the emitter's old place, the origin, so the two spaces now differ by the
        // full 5 units.
        ps.transform().setPosition({5, 0, 0});
        w.step(1, kDt);
        Vec3 p = ps.particles()[0].position;
        // A local particle's stored position is still zero and has to go through the transform
        // before it can be compared in world space.
        Vec3 world = space == ParticleSimulationSpace::World ? p : ps.transform().transformPoint(p);
        EXPECT_EQ(world, space == ParticleSimulationSpace::World ? Vec3(0, 0, 0) : Vec3(5, 0, 0));
    }
}

TEST(ParticleSystem, GravityAndSpeedMoveParticles) {
    testing::TestWorld w;
    auto& ps = quietSystem(w);
    ps.shape.enabled = false;  // straight along +z
    ps.main.startSpeed = {2, 2};
    ps.main.gravityModifier = 1;
    ps.emit(1);
    w.step(50, kDt);  // one second
    Vec3 p = ps.particles()[0].position;
    EXPECT_NEAR(p.z, 2.0f, 1e-3f);
    // Half of 9.81 is about 4.9. Moving in steps of 0.02 s can shift the result by about half of
    // 9.81 * 0.02, roughly 0.1, which the tolerance of 0.15 allows for.
    EXPECT_NEAR(p.y, -9.81f * 0.5f, 0.15f);  // stepped, so close to the exact half g t^2
    EXPECT_NEAR(ps.particles()[0].remainingLifetime, 9.0f, 1e-3f);
}

TEST(ParticleSystem, ReadAndWriteLiveParticles) {
    testing::TestWorld w;
    auto& ps = quietSystem(w);
    ps.main.simulationSpace = ParticleSimulationSpace::World;
    ps.emit(3);
    std::vector<Particle> buffer(1000);
    // The buffer receives copies, so edits to it reach the system only through setParticles.
    int n = ps.getParticles(buffer);
    ASSERT_EQ(n, 3);
    for (int i = 0; i < n; ++i) buffer[i].position = {static_cast<float>(i), 0, 0};
    buffer[2].remainingLifetime = 0;  // written back dead: dropped
    // Passes just the n filled entries; the rest of the 1000 are not real particles.
    ps.setParticles(std::span<const Particle>(buffer.data(), n));
    ASSERT_EQ(ps.particleCount(), 2);
    EXPECT_EQ(ps.particles()[1].position, Vec3(1, 0, 0));
    std::vector<Particle> small(1);
    // Two particles are alive, but the copy stops at the buffer's size and returns how many were
    // written.
    EXPECT_EQ(ps.getParticles(small), 1);
}

TEST(ParticleSystem, TheSameSeedGivesTheSameParticles) {
    // Each run builds its own world, so nothing carries over. The speed range and the sphere shape
    // give the seed something to vary; with a fixed speed and no shape, two seeds could give equal
    // positions.
    auto run = [](int seed) {
        testing::TestWorld w;
        auto& ps = quietSystem(w);
        ps.randomSeed = seed;
        ps.main.startSpeed = {1, 3};
        ps.shape.shapeType = ParticleShapeType::Sphere;
        ps.emission.rateOverTime = 30;
        ps.play();
        w.step(20, kDt);
        std::vector<Vec3> out;
        for (const Particle& p : ps.particles()) out.push_back(p.position);
        return out;
    };
    EXPECT_EQ(run(11), run(11));
    EXPECT_NE(run(11), run(12));
}

TEST(ParticleSystem, PlayOnAwakeRestartsOnEveryActivation) {
    testing::TestWorld w;
    SceneObject& o = w.create("pickup fx");
    auto& ps = w.add<ParticleSystem>(o);
    ps.emission.rateOverTime = 0;
    ps.emission.bursts = {{0, 8, 1, 0.01f, 1}};
    ps.main.startLifetime = {5, 5};
    // Added to an active object with default settings, the system plays at once; the burst set
    // afterwards still fires on the first step.
    EXPECT_TRUE(ps.isPlaying());
    w.step(1, kDt);
    EXPECT_EQ(ps.particleCount(), 8);
    o.setActive(false);
    // Deactivation drops the particles although they had almost 5 seconds left. Activation starts
    // again from time 0, so the burst gives 8 and not 16.
    EXPECT_EQ(ps.particleCount(), 0);
    o.setActive(true);
    w.step(1, kDt);
    EXPECT_EQ(ps.particleCount(), 8);
}

TEST(ParticleSystem, PlayingTheParentPlaysTheChildren) {
    testing::TestWorld w;
    auto& parent = quietSystem(w, "parent");
    SceneObject& c = w.create("child", {}, &parent.sceneObject());
    auto& child = w.add<ParticleSystem>(c);
    child.main.playOnAwake = false;
    // The child was added while active and started before playOnAwake was turned off, so it is
    // stopped by hand for the next check to mean something.
    child.stop();
    parent.play();
    EXPECT_TRUE(child.isPlaying());
    // Passing false stops the parent alone, whereas play() with no argument also started the
    // child.
    parent.stop(false);
    EXPECT_TRUE(child.isPlaying());
    EXPECT_FALSE(parent.isPlaying());
}

TEST(ParticleSystem, ColourAndSizeOverLifetime) {
    testing::TestWorld w;
    auto& ps = quietSystem(w);
    ps.main.startLifetime = {1, 1};
    ps.main.startSize = {2, 2};
    ps.colorOverLifetime.enabled = true;
    ps.colorOverLifetime.color.alphaKeys = {{0, 1}, {1, 0}};
    ps.sizeOverLifetime = {true, 1, 0};
    ps.emit(1);
    // 25 steps of 0.02 s are half of the one-second life. Alpha falls from 1 to 0 and is at 0.5;
    // the size factor also falls from 1 to 0, and 0.5 times the start size of 2 gives 1.
    w.step(25, kDt);  // half its life
    const Particle& p = ps.particles()[0];
    EXPECT_NEAR(ps.currentColor(p).a, 0.5f, 1e-3f);
    EXPECT_NEAR(ps.currentSize(p), 1.0f, 1e-3f);
}

}  // namespace
}  // namespace rim
