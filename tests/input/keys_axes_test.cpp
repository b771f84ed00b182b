/*
 * Drives an Input through its injector and checks what the key and axis queries report after each
 * snapshot. Injected events wait until snapshot(dt) turns them into the state of one frame, so a
 * test injects, snapshots and then reads. The same dt moves the smoothed axes, so their expected
 * values come from frame count, 0.02 s and 3 units per second. Tests that need an Input build
 * their own, and no held key or axis value carries over.
 */
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/input/input.h"

namespace rim {
namespace {

TEST(Keys, EdgesAndHolds) {
    Input in;
    // Press and release both arrive before one snapshot. The first frame takes the press and the
    // second the release, so a tap shorter than a frame is still seen.
    in.injector().keyDown(Key::Space);
    in.injector().keyUp(Key::Space);
    in.snapshot(0.02f);
    EXPECT_TRUE(in.getKeyDown(Key::Space));
    EXPECT_TRUE(in.getKey(Key::Space));
    EXPECT_TRUE(in.anyKeyDown());
    in.snapshot(0.02f);
    EXPECT_TRUE(in.getKeyUp(Key::Space));
    EXPECT_FALSE(in.getKey(Key::Space));
    EXPECT_FALSE(in.anyKey());
}

TEST(Keys, NamesRoundTripAndAliases) {
    struct Case {
        const char* name;
        Key key;
    } cases[] = {{"Space", Key::Space},
                 {"space", Key::Space},
                 {"Enter", Key::Return},
                 {"UpArrow", Key::UpArrow},
                 {"left", Key::LeftArrow},
                 {"3", Key::Alpha3},
                 {"w", Key::W},
                 {"F12", Key::F12},
                 {"nonsense", Key::None},
                 {"", Key::None}};
    for (const Case& c : cases) EXPECT_EQ(keyFromName(c.name), c.key) << c.name;
    // Starts at 1, as value 0 is left out of the round trip. Two keys sharing a name would fail
    // here, because the name can lead back to only one of them.
    for (int k = 1; k < kKeyCount; ++k)
        EXPECT_EQ(keyFromName(keyName(static_cast<Key>(k))), static_cast<Key>(k));
}

TEST(Keys, TypedTextLastsOneFrame) {
    Input in;
    in.injector().text("12é");
    in.snapshot(0.02f);
    EXPECT_EQ(in.inputString(), "12é");
    in.snapshot(0.02f);
    EXPECT_EQ(in.inputString(), "");
}

// Steps `frames` snapshots of 0.02 s and returns the Horizontal axis.
float stepAxis(Input& in, int frames) {
    for (int i = 0; i < frames; ++i) in.snapshot(0.02f);
    return in.getAxis("Horizontal");
}

TEST(Axes, MoveTowardsThePressedValueAtThreeUnitsPerSecond) {
    Input in;
    in.injector().keyDown(Key::RightArrow);
    EXPECT_NEAR(stepAxis(in, 1), 0.06f, 1e-5f);
    // The axis value lives in `in`, so these frames add to the one before: 5 * 0.02 * 3 = 0.30.
    EXPECT_NEAR(stepAxis(in, 4), 0.30f, 1e-5f);
    // Without the limit, 20 more frames would give 0.30 + 1.20 = 1.50.
    EXPECT_FLOAT_EQ(stepAxis(in, 20), 1.0f);  // never past 1
    EXPECT_EQ(in.getAxisRaw("Horizontal"), 1.0f);

    in.injector().keyUp(Key::RightArrow);
    EXPECT_NEAR(stepAxis(in, 5), 0.70f, 1e-5f);  // gravity back towards 0
    EXPECT_EQ(in.getAxisRaw("Horizontal"), 0.0f);
    EXPECT_EQ(stepAxis(in, 30), 0.0f);
}

TEST(Axes, SnapToZeroOnReversal) {
    Input in;
    in.injector().keyDown(Key::D);
    stepAxis(in, 50);
    // These are different keys, so one snapshot takes both events. Without the snap the axis would
    // only fall from 1 to 0.94.
    in.injector().keyUp(Key::D);
    in.injector().keyDown(Key::A);
    // The release lands first; the opposite press in the same snapshot jumps past zero.
    EXPECT_NEAR(stepAxis(in, 1), -0.06f, 1e-5f);
}

TEST(Axes, VerticalUsesArrowsAndWs) {
    struct Case {
        Key key;
        float raw;
    } cases[] = {{Key::UpArrow, 1}, {Key::W, 1}, {Key::DownArrow, -1}, {Key::S, -1}};
    for (const Case& c : cases) {
        Input in;
        in.injector().keyDown(c.key);
        in.snapshot(0.1f);
        EXPECT_EQ(in.getAxisRaw(InputAxis::Vertical), c.raw) << keyName(c.key);
        EXPECT_NEAR(in.getAxis("Vertical"), 0.3f * c.raw, 1e-5f) << keyName(c.key);
        EXPECT_EQ(in.getAxis("Horizontal"), 0.0f);
    }
}

TEST(Axes, BothDirectionsHeldCancelOut) {
    Input in;
    in.injector().keyDown(Key::LeftArrow);
    in.injector().keyDown(Key::RightArrow);
    EXPECT_EQ(stepAxis(in, 10), 0.0f);
}

TEST(Axes, AnAnalogueSourceWinsWhenPushedFurtherAndHasADeadZone) {
    Input in;
    in.injector().joystickAxis(InputAxis::Horizontal, 0.1f);
    in.snapshot(0.02f);
    EXPECT_EQ(in.getAxis("Horizontal"), 0.0f);
    in.injector().joystickAxis(InputAxis::Horizontal, -0.8f);
    in.injector().keyDown(Key::RightArrow);
    // After one frame the key has moved its axis only to 0.06, so the stick's 0.8 is the larger
    // push. It counts in full at once, with no smoothing.
    in.snapshot(0.02f);
    EXPECT_FLOAT_EQ(in.getAxis("Horizontal"), -0.8f);
    EXPECT_EQ(in.getAxisRaw("Horizontal"), 1.0f);  // keys first when raw
}

TEST(Axes, UnknownNameLogsOnceAndReadsZero) {
    LogCapture log;
    Input in;
    EXPECT_EQ(in.getAxis("Jump"), 0.0f);
    EXPECT_EQ(in.getAxisRaw("Jump"), 0.0f);
    // Two reads through two methods give one error, so both share the record of names already
    // reported.
    EXPECT_EQ(log.errorCount(), 1u);
    EXPECT_TRUE(log.contains("Input axis \"Jump\" is not set up"));
}

}  // namespace
}  // namespace rim
