/*
 * Tests touches on 3D colliders, 2D colliders and UI items, one fixture for each. A press that
 * finds a selected target stores a position at once, where the component has one to store, and
 * schedules the touch events after a delay; further presses within that delay add no second
 * answer. In the 3D component releases fire undelayed and need no target, while the UI item
 * answers only presses on itself and delays its release events too. The tests therefore wait
 * longer than the delay before they count delayed calls.
 */
#include "toolkit/input/touch_on_objects.h"

#include <gtest/gtest.h>

#include "platform/physics2d/box_collider2d.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/toolkit_input/input_world.h"

namespace quorvel {
namespace {

using testing::InputWorld;
using testing::Probe;
using Touch3D = G_AddTouchOnObjects;

constexpr int kCube = 8, kWall = 9;

class TouchObjects : public ::testing::Test {
protected:
    // touched and released are null until this has run, so a test calls it before reading them.
    // The tweak runs after the defaults and before the component wakes.
    Touch3D& touch(std::function<void(Touch3D&)> tweak = nullptr) {
        return world.make<Touch3D>("Touch", [&](Touch3D& t) {
            t.isEnableTouchInput.setConstant(true);
            t.selectTouchableLayers = 1 << kCube;
            t.selectBlocksLayers = 1 << kWall;
            t.maxRayShootingDistance.setConstant(50);
            t.delayTime.setConstant(0.2f);
            world.bind(t.touchEvents, *(touched = &world.probe("touched")));
            world.bind(t.releasedEvents, *(released = &world.probe("released")));
            if (tweak) tweak(t);
        });
    }
    // Two frames in all, about 0.033 s, so the touch events with their 0.2 s delay are still
    // pending on return.
    void tap(rim::Vec3 at) {
        world.press(world.screenOf(at));
        world.release();
    }

    InputWorld world;
    Probe* touched = nullptr;
    Probe* released = nullptr;
};

TEST_F(TouchObjects, TapOnACubeAnswersAfterTheDelay) {
    world.box("Cube", {0, 0, 10}, {1, 1, 1}, kCube);
    touch();
    tap({0, 0, 10});
    EXPECT_EQ(touched->hits(), 0);
    EXPECT_EQ(released->hits(), 1);
    world.seconds(0.25f);
    EXPECT_EQ(touched->hits(), 1);
}

struct WallCase {
    const char* name;
    float wallZ;  // the cube stands at z = 10
    bool touches;
};

class BlockingWalls : public TouchObjects, public ::testing::WithParamInterface<WallCase> {};

TEST_P(BlockingWalls, AnyBlockerAlongTheRayBlocks) {
    world.box("Cube", {0, 0, 10}, {1, 1, 1}, kCube);
    world.box("Wall", {0, 0, GetParam().wallZ}, {4, 4, 0.2f}, kWall);
    touch();
    tap({0, 0, 10});
    world.seconds(0.3f);
    EXPECT_EQ(touched->hits(), GetParam().touches ? 1 : 0) << GetParam().name;
    EXPECT_EQ(released->hits(), 1);
}

// The ray is 50 long. The wall at 14 stands behind the cube and still blocks, as it is within
// reach; at 80 the ray ends short of it and the cube is touched.
INSTANTIATE_TEST_SUITE_P(Table, BlockingWalls,
                         ::testing::Values(WallCase{"InFront", 6, false},
                                           WallCase{"BehindWithinReach", 14, false},
                                           WallCase{"BeyondTheRay", 80, true}));

TEST_F(TouchObjects, ObjectPositionStoresPositionAndRotationWithOffsets) {
    rim::SceneObject& cube = world.box("Cube", {2, 0, 5}, {1, 1, 1}, kCube);
    cube.transform().setEulerAngles({0, 30, 0});
    Var_Vector3 position, rotation;
    touch([&](Touch3D& t) {
        t.selectPositionType = Touch3D::PositionType::ObjectPosition;
        t.touchWorldPosition.useVariable(&position);
        t.positionOffset.setConstant({0, 1, 0});
        t.touchWorldRotation.useVariable(&rotation);
        t.rotationOffset.setConstant({0, 0, 5});
    });
    // Tapped 0.2 above the centre, so the expected {2, 1, 5} can only come from the object's own
    // position plus the offset. The values are read before the touch delay is over: they are
    // stored at the press.
    tap({2, 0.2f, 5});
    EXPECT_TRUE(rim::approximately(position.Value, rim::Vec3{2, 1, 5}, 1e-4f));
    EXPECT_TRUE(rim::approximately(rotation.Value, rim::Vec3{0, 30, 5}, 1e-3f)) << rotation.Value.y;
}

TEST_F(TouchObjects, HitPositionStoresThePointUnderThePointer) {
    world.box("Cube", {0, 0, 10}, {2, 2, 2}, kCube);
    Var_Vector3 position;
    touch([&](Touch3D& t) {
        t.selectPositionType = Touch3D::PositionType::hitPosition;
        t.touchWorldPosition.useVariable(&position);
    });
    world.frames(3);  // the resized box takes its shape in a physics step
    // The box is 2 deep and centred at z = 10, so this point lies on its near face and is the spot
    // the ray hits.
    tap({0.5f, 0.5f, 9});
    EXPECT_TRUE(rim::approximately(position.Value, rim::Vec3{0.5f, 0.5f, 9}, 1e-3f));
}

TEST_F(TouchObjects, ConstantPositionStoresNothingButStillAnswers) {
    world.box("Cube", {2, 0, 5}, {1, 1, 1}, kCube);
    Touch3D& t = touch([](Touch3D& t) {
        t.selectPositionType = Touch3D::PositionType::ObjectPosition;
        t.positionOffset.setConstant({0, 1, 0});
    });
    tap({2, 0, 5});
    world.seconds(0.3f);
    // With a variable bound, the stored value would be {2, 1, 5}; the constant stays at zero.
    EXPECT_EQ(t.touchWorldPosition.Value(), rim::Vec3{});
    EXPECT_EQ(touched->hits(), 1);
}

TEST_F(TouchObjects, TwoPressesWithinTheDelayAnswerOnce) {
    world.box("Cube", {0, 0, 10}, {1, 1, 1}, kCube);
    touch();
    tap({0, 0, 10});
    // The second tap starts about 0.033 s after the first, while the first answer is pending.
    // Releases are counted separately and both answer.
    tap({0, 0, 10});
    world.seconds(0.5f);
    EXPECT_EQ(touched->hits(), 1);
    EXPECT_EQ(released->hits(), 2);
    tap({0, 0, 10});
    world.seconds(0.5f);
    EXPECT_EQ(touched->hits(), 2);
}

TEST_F(TouchObjects, ReleaseAnywhereAnswersAtOnce) {
    touch();
    // Nothing stands in the scene, so this shows that the release needs no hit.
    tap({0, 30, 10});
    EXPECT_EQ(released->hits(), 1);
    EXPECT_EQ(touched->hits(), 0);
}

TEST_F(TouchObjects, DisabledIgnoresEverything) {
    world.box("Cube", {0, 0, 10}, {1, 1, 1}, kCube);
    touch([](Touch3D& t) { t.isEnableTouchInput.setConstant(false); });
    tap({0, 0, 10});
    world.seconds(0.5f);
    EXPECT_TRUE(world.order.empty());
}

TEST_F(TouchObjects, WithoutRayLengthOnlyReleasesAnswer) {
    world.box("Cube", {0, 0, 10}, {1, 1, 1}, kCube);
    touch([](Touch3D& t) { t.maxRayShootingDistance.setConstant(0); });
    tap({0, 0, 10});
    world.seconds(0.5f);
    EXPECT_EQ(world.order, (std::vector<std::string>{"released"}));
}

// 2D colliders under an orthographic camera: 100 pixels a unit.
class TouchObjects2D : public ::testing::Test {
protected:
    TouchObjects2D() {
        world.camera.setOrthographic(true);
        world.camera.setOrthographicSize(3);
        world.camera.transform().setPosition({0, 0, -10});
    }
    rim::SceneObject& sprite(const char* name, rim::Vec2 at, int layer) {
        rim::SceneObject& o = world.w.create(name, {at.x, at.y, 0});
        o.setLayer(layer);
        o.addComponent<rim::BoxCollider2D>();
        return o;
    }
    // mask is taken as it is, already shifted. Without `where` the position reference is a default
    // one, bound to no variable.
    G_AddTouchOnObjects_2D& touch(int32_t mask, Reference_Vector3 where = {}) {
        return world.make<G_AddTouchOnObjects_2D>("Touch", [&](G_AddTouchOnObjects_2D& t) {
            t.isEnableTouchInput.setConstant(true);
            t.selectTouchableLayers = mask;
            t.touchWorldPosition = where;
            t.delayTime.setConstant(0.2f);
            world.bind(t.triggerEvents, *(answered = &world.probe("answered")));
        });
    }
    void tap(rim::Vec2 world2d) {
        world.press(world.screenOf({world2d.x, world2d.y, 0}));
        world.release();
    }
    InputWorld world;
    Probe* answered = nullptr;
};

TEST_F(TouchObjects2D, PressOnASelectedLayerStoresThePoint) {
    sprite("Sprite", {1, 1}, 5);
    Var_Vector3 where;
    Reference_Vector3 ref;
    ref.useVariable(&where);
    G_AddTouchOnObjects_2D& t = touch((1 << 5) | (1 << 7), ref);
    // The mask 32 + 128 is unpacked into layer numbers, in rising order, by the time touch()
    // returns.
    EXPECT_EQ(t.selectedLayers, (std::vector<int>{5, 7}));
    tap({1.2f, 0.9f});
    tap({1.2f, 0.9f});
    world.seconds(0.3f);
    EXPECT_TRUE(rim::approximately(where.Value, rim::Vec3{1.2f, 0.9f, 0}, 1e-3f));
    EXPECT_EQ(answered->hits(), 1);
}

// Unlike the 3D component, which leaves an unbound position alone, this one writes into the
// constant.
TEST_F(TouchObjects2D, ConstantPositionIsWrittenToo) {
    sprite("Sprite", {0, 0}, 5);
    G_AddTouchOnObjects_2D& t = touch(1 << 5);
    tap({0.25f, -0.25f});
    EXPECT_TRUE(
        rim::approximately(t.touchWorldPosition.Value(), rim::Vec3{0.25f, -0.25f, 0}, 1e-3f));
}

TEST_F(TouchObjects2D, UnselectedLayerOrEmptySpotDoesNothing) {
    sprite("Sprite", {0, 0}, 6);
    touch(1 << 5);
    tap({0, 0});
    tap({2, 2});
    // Waits out the 0.2 s delay; without it the count would be zero even if an answer were
    // scheduled.
    world.seconds(0.3f);
    EXPECT_EQ(answered->hits(), 0);
}

TEST_F(TouchObjects2D, DisabledIgnoresPresses) {
    sprite("Sprite", {0, 0}, 5);
    touch(1 << 5).isEnableTouchInput.setConstant(false);
    tap({0, 0});
    world.seconds(0.3f);
    EXPECT_EQ(answered->hits(), 0);
}

class TouchItem : public ::testing::Test {
protected:
    TouchItem() {
        rim::SceneObject& canvas = world.w.create("Canvas");
        canvas.addComponent<rim::Canvas>();
        rim::SceneObject& o = world.w.create("Item", {}, &canvas);
        // Inactive while it is set up, as InputWorld::make() does; make() itself creates objects
        // without a parent, and the item has to sit under the canvas.
        o.setActive(false);
        o.addComponent<rim::Image>()->rectTransform().setSizeDelta({200, 100});
        item = o.addComponent<UI_AddTouchOnItem>();
        item->isEnableTouch.setConstant(true);
        item->delayTime.setConstant(0.1f);
        world.bind(item->onTouchTriggerEvents, world.probe("touch"));
        world.bind(item->onReleaseTriggerEvents, world.probe("release"));
        o.setActive(true);
        world.frames();
    }
    InputWorld world;
    UI_AddTouchOnItem* item = nullptr;
    const rim::Vec2 centre{400, 300};
};

TEST_F(TouchItem, PressAndReleaseOnTheItemAnswerAfterTheDelay) {
    world.press(centre);
    EXPECT_TRUE(world.order.empty());
    world.seconds(0.15f);
    EXPECT_EQ(world.order, (std::vector<std::string>{"touch"}));
    world.release();
    world.seconds(0.15f);
    EXPECT_EQ(world.order, (std::vector<std::string>{"touch", "release"}));
}

TEST_F(TouchItem, PressesOffTheItemAreNotItsOwn) {
    world.press({10, 10});
    world.release();
    world.seconds(0.2f);
    EXPECT_TRUE(world.order.empty());
}

TEST_F(TouchItem, TwoPressesWithinTheDelayAnswerOnce) {
    world.press(centre);
    world.release();
    world.press(centre);
    world.release();
    world.seconds(0.2f);
    // Four frames, about 0.067 s, hold both taps. Touch comes before release in the list, which
    // shows that the release is delayed as well: an undelayed one would have come first.
    EXPECT_EQ(world.order, (std::vector<std::string>{"touch", "release"}));
}

TEST_F(TouchItem, DisabledIgnoresPressesAndReleases) {
    item->isEnableTouch.setConstant(false);
    world.press(centre);
    world.release();
    world.seconds(0.2f);
    EXPECT_TRUE(world.order.empty());
}

TEST_F(TouchItem, AFingerPressesTheItem) {
    world.inject().touchBegin(4, centre);
    world.frames();
    world.inject().touchEnd(4, centre);
    // The first of these frames sees the finger lift; the rest outlast the delay.
    world.seconds(0.2f);
    EXPECT_EQ(world.order, (std::vector<std::string>{"touch", "release"}));
}

}  // namespace
}  // namespace quorvel
