/*
 * Checks how injected pointer events become button edges, position and delta, first on a bare
 * Input with snapshots taken by hand, then in a TestWorld whose step() runs the frames. A press
 * and a release that arrive together are spread over successive frames, so neither edge is lost.
 * In a world, installInput() must come before the events, and components reach the same Input
 * through Input::of().
 */
#include <gtest/gtest.h>

#include "platform/core/gui.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/input/input.h"
#include "platform/testing/test_world.h"

namespace rim {

// Counts what a frame tick sees of the pointer, as game components read it.
class PointerProbe : public Component {
    RIM_OBJECT(PointerProbe)
public:
    // A press held over three ticks should give 1 down, 3 held frames and 1 up, since the release
    // frame no longer counts as held.
    int downs = 0, ups = 0, heldFrames = 0;
    void update() override {
        const Input& in = Input::of(runtime());
        if (in.getMouseButtonDown(0)) ++downs;
        if (in.getMouseButtonUp(0)) ++ups;
        if (in.getMouseButton(0)) ++heldFrames;
    }
};
RIM_REGISTER(PointerProbe, Component, "Tests.PointerProbe") {}

namespace {

// The answers expected for button 0 in one frame. A press frame is {true, true, false}: down and
// held overlap, while up and held do not.
struct Frame {
    bool down, held, up;
};

// `i` only labels a failure; the tests count their snapshots from 0.
void expectFrame(const Input& in, Frame f, int i) {
    EXPECT_EQ(in.getMouseButtonDown(0), f.down) << "frame " << i;
    EXPECT_EQ(in.getMouseButton(0), f.held) << "frame " << i;
    EXPECT_EQ(in.getMouseButtonUp(0), f.up) << "frame " << i;
}

TEST(Pointer, EdgesLastExactlyOneFrame) {
    Input in;
    in.injector().pointerDown({10, 20});
    in.snapshot(0.02f);
    expectFrame(in, {true, true, false}, 0);
    EXPECT_EQ(in.mousePosition(), Vec2(10, 20));
    in.snapshot(0.02f);
    expectFrame(in, {false, true, false}, 1);
    in.injector().pointerMove({15, 20});
    in.snapshot(0.02f);
    // The delta is measured from the previous frame's position: (15, 20) - (10, 20) = (5, 0).
    EXPECT_EQ(in.mouseDelta(), Vec2(5, 0));
    in.injector().pointerUp({16, 21});
    in.snapshot(0.02f);
    expectFrame(in, {false, false, true}, 3);
    EXPECT_EQ(in.mousePosition(), Vec2(16, 21));
    in.snapshot(0.02f);
    expectFrame(in, {false, false, false}, 4);
}

TEST(Pointer, PressAndReleaseBetweenTwoFramesAreSpreadOverTwoFrames) {
    Input in;
    in.injector().tap({5, 5});
    in.snapshot(0.02f);
    expectFrame(in, {true, true, false}, 0);
    // The tap queued two events; the press is used up and the release still waits.
    EXPECT_EQ(in.injector().pending(), 1u);
    in.snapshot(0.02f);
    expectFrame(in, {false, false, true}, 1);
    // A release and a new press before one snapshot: the press waits a frame too.
    in.injector().pointerDown({1, 1});
    // Frame 2 takes this press, so that the release below has something to end.
    in.snapshot(0.02f);
    in.injector().pointerUp({1, 1});
    in.injector().pointerDown({2, 2});
    in.snapshot(0.02f);
    expectFrame(in, {false, false, true}, 3);
    in.snapshot(0.02f);
    expectFrame(in, {true, true, false}, 4);
    EXPECT_EQ(in.mousePosition(), Vec2(2, 2));
}

TEST(Pointer, DuplicateAndStrayEventsChangeNothing) {
    Input in;
    in.injector().pointerUp({3, 3});  // nothing held
    in.snapshot(0.02f);
    expectFrame(in, {false, false, false}, 0);
    in.injector().pointerDown({3, 3});
    in.snapshot(0.02f);
    // A repeated press must not give a second down edge, so frame 2 reads as held only.
    in.injector().pointerDown({4, 4});  // already held
    in.snapshot(0.02f);
    expectFrame(in, {false, true, false}, 2);
    EXPECT_FALSE(in.getMouseButton(7));
    EXPECT_FALSE(in.getMouseButtonDown(-1));
}

TEST(Pointer, ComponentsSeeEachEdgeInOneFrameTick) {
    testing::TestWorld w;
    Input& in = installInput(w.runtime());
    auto& probe = w.make<PointerProbe>("probe");
    in.injector().pointerDown({100, 100});
    // The button is down in all three steps, which gives the 3 held frames expected below.
    w.step(3);
    in.injector().pointerUp({100, 100});
    w.step(3);
    EXPECT_EQ(probe.downs, 1);
    EXPECT_EQ(probe.ups, 1);
    EXPECT_EQ(probe.heldFrames, 3);
}

TEST(Pointer, WithoutAnInstalledModuleInputReadsIdle) {
    testing::TestWorld w;
    // Nothing was installed, yet Input::of() must still return an object that can be read.
    const Input& in = Input::of(w.runtime());
    EXPECT_FALSE(in.getMouseButton(0));
    EXPECT_EQ(in.touchCount(), 0);
    EXPECT_EQ(in.getAxis("Horizontal"), 0.0f);
}

TEST(Screen, SizeIsSharedWithTheGuiAndBadSizesAreRefused) {
    testing::TestWorld w;
    Input& in = installInput(w.runtime());
    in.injector().setScreenSize(720, 1280);
    w.step();
    EXPECT_EQ(in.screenWidth(), 720);
    EXPECT_EQ(in.screenHeight(), 1280);
    EXPECT_EQ(Gui::screenSize(w.runtime()), Vec2(720, 1280));
    // The size is refused as a whole: the width of 0 also keeps the valid height of 500 from being
    // taken.
    in.setScreenSize(0, 500);
    EXPECT_TRUE(w.log().contains("screen size 0x500 refused"));
    EXPECT_EQ(in.screenSize(), Vec2(720, 1280));
}

}  // namespace
}  // namespace rim
