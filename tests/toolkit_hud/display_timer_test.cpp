/*
 * Runs a three-second countdown frame by frame and checks the text it shows, the events fired
 * partway and the events fired after the end. Starting it sets the time left back to the target,
 * and each step then lowers it and updates the text. The partway events fire in the first run
 * alone, while the completion events fire after each run.
 */
#include <gtest/gtest.h>

#include "tests/toolkit_hud/hud_test_support.h"
#include "toolkit/hud/displays/display_timer.h"

namespace quorvel {
namespace {

using hudtest::HudWorld;

// The partway events are set for 1 s left, and completion for 0.5 s after zero.
struct TimerFixture {
    HudWorld w;
    rim::Text& text = w.make<rim::Text>("Countdown");
    hudtest::Probe& current = hudtest::makeProbe(w, "current");
    hudtest::Probe& complete = hudtest::makeProbe(w, "complete");
    UI_AddDisplayTimer& timer = w.makeWith<UI_AddDisplayTimer>("timer", [&](UI_AddDisplayTimer& t) {
        t.targetTime.setConstant(3);
        t.targetTextReference = &text;
        t.currentTime.setConstant(1);
        hudtest::bind(t.targetCurrentEvents, current);
        t.delayTime.setConstant(0.5f);
        hudtest::bind(t.targetCompleteEvents, complete);
    });

    // Runs the countdown to its end and a second beyond, returning the texts shown.
    std::vector<std::string> runOut() {
        std::vector<std::string> shown;
        // 240 steps of 1/60 s make 4 s, enough for the 3 s countdown and the 0.5 s delay.
        for (int i = 0; i < 60 * 4; ++i) {
            w.step();
            if (shown.empty() || shown.back() != text.text()) shown.push_back(text.text());
        }
        return shown;
    }
};

TEST(DisplayTimer, CountsDownFiresAtTheChosenTimeOnceAndCompletesAfterTheDelay) {
    TimerFixture f;
    double started = f.w.time().timeAsDouble();
    f.timer.OnTriggerStartTimer();
    std::vector<std::string> shown = f.runOut();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "3.0");
    EXPECT_EQ(shown.back(), "0.0");
    EXPECT_EQ(shown.size(), 31u);  // 3.0, 2.9, ... 0.0: every tenth, none skipped
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_LT(std::stof(shown[i]), std::stof(shown[i - 1]));
    EXPECT_FALSE(f.timer.isEnableTimer);

    ASSERT_EQ(f.current.hits(), 1);
    // currentTime counts time left, so 1 is reached 3 - 1 = 2 s after the start, give or take a
    // frame and a half.
    EXPECT_NEAR(f.current.times[0] - started, 2.0, 1.5 / 60);
    ASSERT_EQ(f.complete.hits(), 1);
    // 3 + 0.5 = 3.5 s; one more frame is allowed because two waits follow each other.
    EXPECT_NEAR(f.complete.times[0] - started, 3.5, 2.5 / 60);

    // Started again: the current events stay closed; the end fires again.
    f.timer.OnTriggerStartTimer();
    f.runOut();
    EXPECT_EQ(f.current.hits(), 1);
    EXPECT_EQ(f.complete.hits(), 2);
}

TEST(DisplayTimer, RestartingWhileRunningStartsOver) {
    TimerFixture f;
    f.timer.OnTriggerStartTimer();
    f.w.step(60);
    EXPECT_EQ(f.text.text(), "2.0");
    f.timer.OnTriggerStartTimer();
    f.w.step();
    EXPECT_EQ(f.text.text(), "3.0");
}

TEST(DisplayTimer, WithoutItsTextTheCountdownStandsStill) {
    TimerFixture f;
    f.timer.targetTextReference = nullptr;
    f.timer.OnTriggerStartTimer();
    f.w.step(60 * 5);
    EXPECT_TRUE(f.timer.isEnableTimer);
    EXPECT_FLOAT_EQ(f.timer.timer, 3);
    EXPECT_EQ(f.complete.hits(), 0);

    // Out of time with the text gone: the countdown stops, the missing text is logged and
    // nothing is scheduled.
    f.timer.timer = 0;
    // One second outlasts the 0.5 s delay, so a scheduled completion would show up here.
    f.w.step(60);
    EXPECT_FALSE(f.timer.isEnableTimer);
    EXPECT_EQ(f.complete.hits(), 0);
    // The count covers the whole test, so the five seconds of standing still logged nothing.
    EXPECT_EQ(f.w.log().errorCount(), 1u) << f.w.log().joined();
    EXPECT_TRUE(hudtest::onlyMissingReferenceErrors(f.w.log())) << f.w.log().joined();
}

}  // namespace
}  // namespace quorvel
