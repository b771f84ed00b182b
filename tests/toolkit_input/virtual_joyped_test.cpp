/*
 * Drives an on-screen joystick with simulated presses, drags and touches. One fixture builds the
 * widgets, binds the component's outputs to plain variables and wakes it; the tests then send
 * input or call its operations and check the variables, the widgets and the recorded events. A
 * press moves the stick's box under the pointer, drags are measured from there, and release zeroes
 * the outputs and parks the box near the bottom of the screen. Two parameterized suites run that
 * path over tables of drag offsets, one for the axes and one for the look angle.
 */
#include "toolkit/input/virtual_joyped.h"

#include <gtest/gtest.h>

#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "tests/toolkit_input/input_world.h"

namespace quorvel {
namespace {

using testing::InputWorld;

// A full-screen touch area holding the joystick; in it the stick's box, the stick, its
// 200 x 200 background and the knob.
class Joystick : public ::testing::Test {
protected:
    Joystick() {
        rim::SceneObject& canvas = world.w.create("Canvas");
        canvas.addComponent<rim::Canvas>();
        rim::SceneObject& area = world.w.create("Touch area", {}, &canvas);
        // Kept inactive until the references and variables below are set, so the component first
        // wakes with all of them in place.
        area.setActive(false);
        touchArea = area.addComponent<rim::Image>();
        rim::RectTransform& r = touchArea->rectTransform();
        // Anchors at opposite corners with a zero size delta stretch the area over the canvas, so
        // a press at p lands on it.
        r.setAnchorMin({0, 0});
        r.setAnchorMax({1, 1});
        r.setSizeDelta({0, 0});
        rim::SceneObject& box = widget("Box", area, {200, 200});
        stick = &widget("Stick", box, {200, 200});
        background = widget("Background", *stick, {200, 200}).addComponent<rim::Image>();
        knob = widget("Knob", background->sceneObject(), {80, 80}).addComponent<rim::Image>();
        joy = area.addComponent<UI_AddVirtualJoyPed>();
        joy->target_joyped_box = box.getComponent<rim::RectTransform>();
        joy->target_joyped = stick->getComponent<rim::RectTransform>();
        joy->touch_detector = touchArea;
        joy->controller_BG = background;
        joy->controllerImage = knob;
        // The overflow divides the background's size to give the knob's reach: 200 / 2.5 = 80
        // units at full deflection.
        joy->xOverflow.setConstant(2.5f);
        joy->yOverflow.setConstant(2.5f);
        joy->isMouseDown.useVariable(&down);
        joy->horizontal.useVariable(&h);
        joy->vertical.useVariable(&v);
        joy->look_angle.useVariable(&look);
        joy->magnitude.useVariable(&magnitude);
        area.setActive(true);
    }
    rim::SceneObject& widget(const char* name, rim::SceneObject& parent, rim::Vec2 size) {
        rim::SceneObject& o = world.w.create(name, {}, &parent);
        o.addComponent<rim::RectTransform>()->setSizeDelta(size);
        return o;
    }
    // World position rather than anchored position, so it can be compared directly with pointer
    // coordinates such as p.
    rim::Vec2 boxPosition() const { return joy->target_joyped_box->transform().position().xy(); }

    InputWorld world;
    rim::Image* touchArea = nullptr;
    rim::SceneObject* stick = nullptr;
    rim::Image* background = nullptr;
    rim::Image* knob = nullptr;
    UI_AddVirtualJoyPed* joy = nullptr;
    Var_Boolean down;
    Var_Float h, v, magnitude;
    Var_Vector3 look;
    const rim::Vec2 p{300, 250};
};

// The stick object is created active, so finding it inactive shows that the component hid it on
// waking. The press also moves target_image from the touch area to the background.
TEST_F(Joystick, HiddenUntilTheFirstPressThenShownWherePressed) {
    EXPECT_FALSE(stick->activeSelf());
    EXPECT_EQ(joy->target_image.get(), touchArea);
    world.press(p);
    EXPECT_TRUE(stick->activeSelf());
    EXPECT_TRUE(down.Value);
    EXPECT_EQ(joy->target_image.get(), background);
    EXPECT_EQ(boxPosition(), p);
}

// The box jumps to the pointer, so the press itself has no offset and both axes are 0. The
// magnitude is still raised to min_magnitude, which is read at the press and can therefore be set
// after waking.
TEST_F(Joystick, CentrePressGivesZeroAndTheMinimumMagnitude) {
    joy->min_magnitude = 0.2f;
    world.press(p);
    EXPECT_EQ(h.Value, 0);
    EXPECT_EQ(v.Value, 0);
    EXPECT_FLOAT_EQ(magnitude.Value, 0.2f);
}

struct StickCase {
    const char* name;
    rim::Vec2 offset;  // from the press, pixels
    float horizontal, vertical;
};

class JoystickDrags : public Joystick, public ::testing::WithParamInterface<StickCase> {};

TEST_P(JoystickDrags, StickFollowsInsideTheBackground) {
    world.press(p);
    // Four moves rather than one jump; only the last position decides the expected axes.
    world.glideTo(p + GetParam().offset, 4);
    EXPECT_NEAR(h.Value, GetParam().horizontal, 1e-3f) << GetParam().name;
    EXPECT_NEAR(v.Value, GetParam().vertical, 1e-3f) << GetParam().name;
    // The small allowance covers float rounding when a long drag is scaled back to length 1.
    EXPECT_LE(joy->inputVector.length(), 1.0f + 1e-5f);
    // The knob's travel is the stick scaled by the image size over the overflow.
    EXPECT_NEAR(knob->rectTransform().anchoredPosition().x, h.Value * 200 / 2.5f, 1e-2f);
    EXPECT_NEAR(knob->rectTransform().anchoredPosition().y, v.Value * 200 / 2.5f, 1e-2f);
}

// Half the background, 100 pixels, is full deflection. HalfUp gives 50 / 100 = 0.5, and
// BeyondRight gives 1.8, cut to 1. Corner gives (1, 1), whose length 1.414 is scaled to 1, leaving
// 0.7071 on each axis. FarLowerLeft ends at (0, -50), below the screen, and the stick must still
// follow.
INSTANTIATE_TEST_SUITE_P(Table, JoystickDrags,
                         ::testing::Values(StickCase{"RightEdge", {100, 0}, 1, 0},
                                           StickCase{"BeyondRight", {180, 0}, 1, 0},
                                           StickCase{"HalfUp", {0, 50}, 0, 0.5f},
                                           StickCase{"Corner", {100, 100}, 0.7071f, 0.7071f},
                                           StickCase{
                                               "FarLowerLeft", {-300, -300}, -0.7071f, -0.7071f}));

// Magnitude is the distance from a remembered point, as a fraction of the 200 pixel width, times
// 7, then held between min_magnitude and 1. Single moves are used because a glide's in-between
// steps would make a different point the first one.
TEST_F(Joystick, MagnitudeIsMeasuredFromTheFirstPointAndClamped) {
    joy->min_magnitude = 0.2f;
    world.press(p);
    // 20 / 200 = 0.1, and 0.1 x 7 = 0.7. This point is now the remembered one.
    world.moveTo(p + rim::Vec2{20, 0});  // first point off centre: n = 0.1
    EXPECT_NEAR(magnitude.Value, 0.7f, 1e-4f);
    EXPECT_NEAR(joy->last_input_vector.x, 0.1f, 1e-6f);
    // 1 / 200 x 7 = 0.035, raised to the minimum of 0.2.
    world.moveTo(p + rim::Vec2{21, 0});  // a tiny drag from there
    EXPECT_FLOAT_EQ(magnitude.Value, 0.2f);
    world.moveTo(p + rim::Vec2{20 + 200.0f / 7, 0});  // 1/7 of the width from the first point
    EXPECT_NEAR(magnitude.Value, 1.0f, 1e-4f);
    // 70 / 200 x 7 = 2.45, cut to 1.
    world.moveTo(p + rim::Vec2{90, 0});
    EXPECT_FLOAT_EQ(magnitude.Value, 1.0f);
}

struct AngleCase {
    rim::Vec2 offset;
    float low, high;
};

class LookAngles : public Joystick, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(LookAngles, QuadrantFollowsTheDragDirection) {
    world.press(p);
    world.glideTo(p + GetParam().offset, 3);
    EXPECT_GE(look.Value.y, GetParam().low);
    EXPECT_LE(look.Value.y, GetParam().high);
    EXPECT_EQ(look.Value.x, 0);
    EXPECT_EQ(look.Value.z, 0);
}

// Degrees run clockwise from straight up: right is 90, down 180, left 270. Straight up must come
// out as 0, not 360. The last row only pins the quadrant between down and left; its exact angle is
// about 213.7.
INSTANTIATE_TEST_SUITE_P(Table, LookAngles,
                         ::testing::Values(AngleCase{{0, 60}, 0, 0.01f},
                                           AngleCase{{60, 0}, 89.99f, 90.01f},
                                           AngleCase{{0, -60}, 179.99f, 180.01f},
                                           AngleCase{{-60, 0}, 269.99f, 270.01f},
                                           AngleCase{{-40, -60}, 180.5f, 269.5f}));

TEST_F(Joystick, ReleaseRecentresAndRestsAtTheBottomCentre) {
    // An odd width shows the rounding: half of 1081 is 540.5, and the box must rest at the whole
    // pixel 540.
    world.input.setScreenSize(1081, 600);
    world.press(p);
    world.glideTo(p + rim::Vec2{100, 0}, 3);
    EXPECT_TRUE(down.Value);
    world.release();
    EXPECT_FALSE(down.Value);
    EXPECT_EQ(h.Value, 0);
    EXPECT_EQ(v.Value, 0);
    EXPECT_EQ(magnitude.Value, 0);
    EXPECT_EQ(joy->inputVector, rim::Vec3{});
    EXPECT_EQ(knob->rectTransform().anchoredPosition(), rim::Vec2{});
    EXPECT_EQ(joy->target_image.get(), touchArea);
    EXPECT_EQ(boxPosition(), (rim::Vec2{540, 120}));
    EXPECT_TRUE(stick->activeSelf());  // stays shown at rest
    EXPECT_TRUE(joy->sceneObject().activeSelf());
}

// A press already counts as a drag, so "drag" comes before "down". The two-step glide then adds
// one "drag" per step, and release adds only "up".
TEST_F(Joystick, EventsInOrder) {
    std::vector<std::string>& order = world.order;
    world.bind(joy->PointerDownEvents, world.probe("down"));
    world.bind(joy->JoypedDragEvents, world.probe("drag"));
    world.bind(joy->PointerUpEvents, world.probe("up"));
    world.press(p);
    EXPECT_EQ(order, (std::vector<std::string>{"drag", "down"}));
    world.glideTo(p + rim::Vec2{50, 0}, 2);
    world.release();
    EXPECT_EQ(order, (std::vector<std::string>{"drag", "down", "drag", "drag", "up"}));
}

TEST_F(Joystick, AxesFallBackToTheEngineWhileReleased) {
    world.inject().keyDown(rim::Key::RightArrow);
    // Thirty frames let the held key push the engine's axis past 0.5, so the comparison below
    // cannot pass on two zeros.
    world.frames(30);
    const float engine = world.input.getAxis("Horizontal");
    EXPECT_GT(engine, 0.5f);
    EXPECT_FLOAT_EQ(joy->HorizontalAxis(), engine);
    EXPECT_FLOAT_EQ(joy->VerticalAxis(), 0);
    world.inject().keyUp(rim::Key::RightArrow);
    // While pressed, the accessors report the stick instead: 50 pixels down out of 100 is -0.5.
    world.press(p);
    world.glideTo(p + rim::Vec2{0, -50}, 3);
    EXPECT_FLOAT_EQ(joy->VerticalAxis(), -0.5f);
}

// Resetting with false both parks the box at the bottom centre and deactivates the component's own
// object. The second operation can still be called on that inactive object and brings it back.
TEST_F(Joystick, ActivationOperations) {
    joy->OnTrigger_reset_joyped(false);
    EXPECT_FALSE(joy->sceneObject().activeSelf());
    EXPECT_EQ(boxPosition(), (rim::Vec2{400, 120}));
    joy->OnTrigger_joyped_active_deactive(true);
    EXPECT_TRUE(joy->sceneObject().activeSelf());
}

TEST_F(Joystick, TouchDrivesTheStick) {
    world.inject().touchBegin(2, p);
    world.frames();
    EXPECT_TRUE(down.Value);
    // A frame follows each move so the touch is processed step by step; four moves of 25 pixels
    // reach the edge at 100.
    for (int i = 1; i <= 4; ++i) {
        world.inject().touchMove(2, p + rim::Vec2{25.0f * i, 0});
        world.frames();
    }
    EXPECT_NEAR(h.Value, 1.0f, 1e-4f);
    world.inject().touchEnd(2, p + rim::Vec2{100, 0});
    world.frames();
    EXPECT_FALSE(down.Value);
    EXPECT_EQ(h.Value, 0);
}

}  // namespace
}  // namespace quorvel
