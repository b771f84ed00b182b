// A physics step of 200 boxes and balls resting in a row on a floor (sleeping off, so that
// every body is simulated and every contact reported each step), through our 2D world
// (transform sync, write-back and contact reports included), beside the same row in a bare
// Box2D world. Reports heap allocations per step (there should be none).
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "bench/timing_reporter.h"
#include "platform/core/engine.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/physics2d_world.h"
#include "platform/physics2d/rigidbody2d.h"

namespace {

constexpr int kBodies = 200;
constexpr float kStep = 0.02f;
constexpr int kSettle = 150;

struct Piece {
    rim::Vec2 at;
    bool ball;
};

std::vector<Piece> pile() {
    std::vector<Piece> out;
    for (int i = 0; i < kBodies; ++i) out.push_back({{i * 1.0f - 100.0f, 0.45f}, i % 3 == 0});
    return out;
}

// The floor.
const rim::Vec2 kWalls[1][2] = {{{0, -0.5f}, {210, 1}}};

template <class Frame>
void runSteps(benchmark::State& state, Frame frame) {
    for (int i = 0; i < kSettle; ++i) frame();
    size_t before = rimbench::allocations();
    for (auto _ : state) frame();
    state.counters["allocs/step"] = static_cast<double>(rimbench::allocations() - before) /
                                    static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kBodies);
}

void BM_RimPile(benchmark::State& state) {
    rim::Runtime rt;
    rim::Scene& scene = rt.createScene("Bench", 0);
    rim::installPhysics2D(rt).setAllowSleeping(false);
    for (const auto& w : kWalls) {
        rim::SceneObject& o = scene.createObject("Wall");
        o.transform().setPosition({w[0].x, w[0].y, 0});
        o.addComponent<rim::BoxCollider2D>()->size = w[1];
    }
    for (const Piece& p : pile()) {
        rim::SceneObject& o = scene.createObject("Piece");
        o.transform().setPosition({p.at.x, p.at.y, 0});
        o.addComponent<rim::Rigidbody2D>();
        if (p.ball)
            o.addComponent<rim::CircleCollider2D>()->radius = 0.4f;
        else
            o.addComponent<rim::BoxCollider2D>()->size = {0.8f, 0.8f};
    }
    runSteps(state, [&] { rt.step(kStep); });
}
BENCHMARK(BM_RimPile);

void BM_Box2DPile(benchmark::State& state) {
    b2World world({0, -9.81f});
    world.SetAllowSleeping(false);
    for (const auto& w : kWalls) {
        b2BodyDef def;
        def.position.Set(w[0].x, w[0].y);
        b2PolygonShape box;
        box.SetAsBox(w[1].x / 2, w[1].y / 2);
        world.CreateBody(&def)->CreateFixture(&box, 0);
    }
    for (const Piece& p : pile()) {
        // The same bodies as ours: mass 1 each, our default angular drag.
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(p.at.x, p.at.y);
        def.angularDamping = 0.05f;
        b2Body* b = world.CreateBody(&def);
        b2FixtureDef fd;
        b2PolygonShape box;
        b2CircleShape circle;
        if (p.ball) {
            circle.m_radius = 0.4f;
            fd.shape = &circle;
        } else {
            box.SetAsBox(0.4f, 0.4f);
            fd.shape = &box;
        }
        fd.density = p.ball ? 1.0f / (b2_pi * 0.16f) : 1.0f / 0.64f;
        fd.friction = 0.4f;
        b->CreateFixture(&fd);
    }
    runSteps(state, [&] { world.Step(kStep, 8, 3); });
}
BENCHMARK(BM_Box2DPile);

// After the table: the cost per body and our overhead over bare Box2D.
void printSummary(const rimbench::TimingReporter& times) {
    double rim = times.ns("BM_RimPile"), box = times.ns("BM_Box2DPile");
    if (rim < 0 || box < 0) return;
    std::printf("\n%d bodies, one physics step:\n", kBodies);
    std::printf("  rim 2D world     %7.1f ns/body (frame included)\n", rim / kBodies);
    std::printf("  bare Box2D       %7.1f ns/body\n", box / kBodies);
    std::printf("  ratio rim / Box2D %6.2f\n", rim / box);
}

}  // namespace

int main(int argc, char** argv) {
    return rimbench::runWithSummary(argc, argv, printSummary);
}
