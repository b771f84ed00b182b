// 1,000 animation blocks animating at once (spins, pulses, slides, fades, combined target
// animations and path moves, in equal shares): the cost of one frame per block, and the
// allocations per frame (must be 0). Baseline in the same run: a frame of the same 1,000
// widgets with no blocks on them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/allocation_counter.h"
#include "bench/timing_reporter.h"
#include "platform/core/engine.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "toolkit/animation/animation_target.h"
#include "toolkit/animation/fading.h"
#include "toolkit/animation/move_linear.h"
#include "toolkit/animation/move_path.h"
#include "toolkit/animation/rotate_scale.h"

namespace {

constexpr int kBlocks = 1000;
// Must match the number of cases in add(). Taking i % 6 over 1,000 blocks gives kinds 0 to 3 167
// blocks each, and kinds 4 and 5 166 each.
constexpr int kKinds = 6;
// The simulated step is fixed, so every frame advances the animations equally however long it
// takes to compute.
constexpr float kDt = 1.0f / 60;

// The scene both benchmarks step: a path of six markers and 1,000 widgets, each with a
// RectTransform and an Image. The flag only decides whether a block is added to each widget, so
// the difference between the two worlds is the blocks' cost.
struct World {
    rim::Runtime rt;
    explicit World(bool withBlocks) {
        rim::LogCapture quiet;  // the path movers log their markers' names when enabled
        rim::installTweens(rt);
        rim::Scene& scene = rt.createScene("Bench", 0);
        rim::SceneObject& path = scene.createObject("Path");
        for (int i = 0; i < 6; ++i) {
            rim::SceneObject& m = scene.createObject("Marker");
            m.transform().setParent(&path.transform());
            // The markers zigzag: x runs from 0 to 5 while z alternates between 0 and 1.
            m.transform().setPosition({static_cast<float>(i), 0, static_cast<float>(i % 2)});
        }
        for (int i = 0; i < kBlocks; ++i) {
            rim::SceneObject& o = scene.createObject("Widget");
            // The widget is inactive while its block is added and set up. Blocks triggered by
            // OnEnable then start at setActive(true), when their target and times are already in
            // place.
            o.setActive(false);
            o.addComponent<rim::RectTransform>();
            o.addComponent<rim::Image>();
            if (withBlocks) add(o, i % kKinds, path);
            o.setActive(true);
        }
        // Warm-up: starts, first tween steps, buffers at their working size.
        for (int i = 0; i < 10; ++i) rt.step(kDt);
    }

    // Puts one block of the given kind on a widget that is still inactive and already has its
    // Image. The settings aim to keep each block animating for the whole measurement, since one
    // that finished would make the frame look cheaper.
    static void add(rim::SceneObject& o, int kind, rim::SceneObject& path) {
        switch (kind) {
            case 0: {
                auto* r = o.addComponent<quorvel::UI_AddAnimationRotate>();
                r->selectAnimType = 1;
                r->selectTriggerEvent = quorvel::UI_AddAnimationRotate::eventType::OnTrigger;
                r->target = &o;
                r->targetRotation.setConstant(360);
                r->loopCount = 0;
                // This block is set to OnTrigger, so it is started by this call and not by the
                // widget being enabled.
                r->TriggerMove();
                break;
            }
            case 1: {
                auto* s = o.addComponent<quorvel::UI_AddAnimationScale>();
                s->selectAnimType = quorvel::kCurvePingPong;
                s->selectTriggerEvent = quorvel::UI_AddAnimationScale::eventType::OnEnable;
                s->target = &o;
                s->startLocalScale.setConstant({1, 1, 1});
                s->targetScale.setConstant(1.2f);
                s->loopCount = 0;
                break;
            }
            case 2: {
                using M = quorvel::UI_AddAnimationMoveLinear;
                auto* m = o.addComponent<M>();
                m->selectTriggerEvent = M::eventType::OnEnable;
                m->selectAnimType = M::animType::EaseInOutSine;
                m->target = &o;
                m->endPosition.setConstant({100, 50, 0});
                m->animTransitionTime = 1e6f;  // still sliding while measured
                break;
            }
            case 3: {
                using F = quorvel::UI_AddAnimationFadingImage;
                auto* f = o.addComponent<F>();
                f->selectFadingType = F::FadingType::FadeOut;
                // Relies on the constructor adding the Image before it calls add().
                f->targetImage = o.getComponent<rim::Image>();
                // As long as the slide's transition, so the fade is still under way while frames
                // are measured.
                f->time.setConstant(1e6f);
                f->OnTriggerFadingImage();
                break;
            }
            case 4: {
                using T = quorvel::G_AddAnimation_Target;
                auto* t = o.addComponent<T>();
                // This block takes the Transform, where the rotate, scale, slide and path blocks
                // take the object itself.
                t->target = &o.transform();
                t->isEnableAnim.setConstant(true);
                // One block drives scale, position and rotation together, towards the three end
                // values set below.
                t->selectAnimType = T::AnimationType::Scale_Move_Rotate;
                t->loopType = quorvel::TweenLoopType::Yoyo;
                t->ease = quorvel::TweenEaseType::InOutSine;
                t->loopCount = -1;
                t->end_position = {3, 2, 1};
                t->target_rotation = {0, 90, 45};
                t->target_scale = {2, 2, 2};
                break;
            }
            default: {
                using P = palvern::G_OnAnimMovePath;
                auto* p = o.addComponent<P>();
                p->selectAnimType = 16;  // sine in-out
                p->selectTriggerEvent = P::eventType::OnEnable;
                p->target = &o;
                // All path blocks share this one object and its markers, which is why the
                // constructor builds the path before the widgets.
                p->pathObject = &path;
                p->loopCount = 0;
                p->animTransitionTime = 3;
                break;
            }
        }
    }
};

// Steps a warmed-up world once per iteration. The clock readings enclose only the step, and the
// allocation readings enclose the clock readings, so the bookkeeping after them counts in neither
// figure.
void frames(benchmark::State& state, bool withBlocks) {
    World w(withBlocks);
    long allocations = 0;
    for (auto _ : state) {
        size_t before = rimbench::allocations();
        auto start = std::chrono::steady_clock::now();
        w.rt.step(kDt);
        auto end = std::chrono::steady_clock::now();
        allocations += static_cast<long>(rimbench::allocations() - before);
        // Hands the measured span to the benchmark, which uses it because both registrations ask
        // for UseManualTime().
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    // The total is averaged over all iterations, so a rare allocation shows as a small fraction: 5
    // in 1,000 frames gives 0.005.
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["blocks"] = withBlocks ? kBlocks : 0;
}

void BM_FrameWithoutBlocks(benchmark::State& state) {
    frames(state, false);
}
void BM_FrameWith1000AnimationBlocks(benchmark::State& state) {
    frames(state, true);
}

BENCHMARK(BM_FrameWithoutBlocks)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWith1000AnimationBlocks)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return rimbench::runWithSummary(argc, argv, [](const rimbench::TimingReporter& r) {
        double base = r.ns("BM_FrameWithoutBlocks");
        double with = r.ns("BM_FrameWith1000AnimationBlocks");
        // The summary needs both times, so it is left out when a filter has skipped either
        // benchmark.
        if (base < 0 || with < 0) return;
        // Dividing by 1,000 blocks and then by 1000 gives microseconds per block. With 1,200,000
        // ns against a base of 200,000 ns, it prints 1.200 us, of which 1.000 us is above the
        // empty frame.
        std::printf("per block per frame: %.3f us (%.3f us above the empty frame's share)\n",
                    with / kBlocks / 1000.0, (with - base) / kBlocks / 1000.0);
    });
}
