/*
 * Checks how the integer, float and string displays turn a value into text between a prefix and a
 * suffix. A test fills in a display's fields, fires its trigger and reads the text widget: a
 * Linear display has written by the time the call returns, while a Counter needs frames to run and
 * keeps the number it has reached in lastValue. textsOver samples the widget once a frame and
 * numbers builds the sequence a count should show. Unset texts and variables are covered as well.
 */
#include <gtest/gtest.h>

#include "tests/toolkit_hud/hud_test_support.h"
#include "toolkit/hud/displays/value_displays.h"

namespace quorvel {
namespace {

using hudtest::HudWorld;

// The texts a display wrote, each once, in order, while `frames` frames ran.
template <class Widget>
std::vector<std::string> textsOver(HudWorld& w, const Widget& widget, int frames) {
    // Only neighbouring repeats are merged: A, A, B gives A, B, but a text that comes back later
    // is listed again. The first entry is what shows after the first frame, so a text replaced
    // during that frame is missed.
    std::vector<std::string> seen;
    for (int i = 0; i < frames; ++i) {
        w.step();
        if (seen.empty() || seen.back() != widget.text()) seen.push_back(widget.text());
    }
    return seen;
}

// Expected texts of a count with an empty suffix, both ends included, going down when from is
// greater than to. For example, numbers(10, 3, "Score:") runs from "Score: 10 " to "Score: 3 ",
// eight texts.
std::vector<std::string> numbers(int from, int to, const std::string& pre = "") {
    std::vector<std::string> out;
    for (int i = from; from <= to ? i <= to : i >= to; i += from <= to ? 1 : -1)
        out.push_back(pre + " " + std::to_string(i) + " ");
    return out;
}

// The two spaces belong to the format and stay even when the prefix or suffix is empty, so 12 on
// its own shows as " 12 ".
TEST(IntegerDisplay, LinearWritesPreValuePostWithBothSpaces) {
    struct Case {
        const char* pre;
        int value;
        const char* post;
        const char* shown;
    };
    const Case cases[] = {
        {"Score:", 12, "", "Score: 12 "},
        {"", 12, "", " 12 "},
        {"", -7, "pts", " -7 pts"},
        {"Lap", 3, "of 5", "Lap 3 of 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        HudWorld w;
        auto& text = w.make<rim::Text>("Score text");
        auto& mesh = w.make<rim::TextMesh>("Score mesh");
        // Generic, so the same settings go to the Text and the TextMesh display and both are held
        // to the same result.
        auto setup = [&](auto& d, auto* widget) {
            d.targetText = widget;
            d.selectDisplayType = hud::DisplayType::Linear;
            d.preText.setConstant(c.pre);
            d.targetIntegerValue.setConstant(c.value);
            d.postText.setConstant(c.post);
        };
        auto& onText =
            w.makeWith<UI_AddDisplayIntegerText>("d1", [&](auto& d) { setup(d, &text); });
        auto& onMesh =
            w.makeWith<UI_AddDisplayIntegerTextMesh>("d2", [&](auto& d) { setup(d, &mesh); });
        onText.OnTriggerDisplayText();
        onMesh.OnTriggerDisplayText();
        // No frame has run since the triggers: Linear writes within the call.
        EXPECT_EQ(text.text(), c.shown);
        EXPECT_EQ(mesh.text(), c.shown);
    }
}

// A count of 1 second from 0 to 10 holds each number for about six frames of 1/60 s, so sampling
// once a frame misses none. The second count has to begin at the 10 left in lastValue, not at 0.
TEST(IntegerDisplay, CounterStepsThroughWholeNumbersAndCountsBackFromTheLastShown) {
    HudWorld w;
    auto& text = w.make<rim::Text>("Score text");
    auto& d = w.makeWith<UI_AddDisplayIntegerText>("display", [&](UI_AddDisplayIntegerText& d) {
        d.targetText = &text;
        d.selectDisplayType = hud::DisplayType::Counter;
        d.counterUpdateTime.setConstant(1);
        d.preText.setConstant("Score:");
        d.targetIntegerValue.setConstant(10);
    });
    d.OnTriggerDisplayText();
    w.step(3);  // 0.05 s into the count: past 0, so 1 already shows
    EXPECT_EQ(text.text(), "Score: 1 ");
    // 70 frames are about 1.17 s, enough to outlast the 1 second count.
    std::vector<std::string> up = textsOver(w, text, 70);
    up.insert(up.begin(), "Score: 1 ");
    // The 1 was already showing before sampling began. Putting it in front and merging neighbours
    // gives the same list whether or not the sampled part starts with 1 again.
    up.erase(std::unique(up.begin(), up.end()), up.end());
    EXPECT_EQ(up, numbers(1, 10, "Score:"));
    EXPECT_FLOAT_EQ(d.lastValue, 10);

    d.targetIntegerValue.setConstant(3);
    d.OnTriggerDisplayText();
    EXPECT_EQ(textsOver(w, text, 70), numbers(10, 3, "Score:"));
    EXPECT_FLOAT_EQ(d.lastValue, 3);
}

// Separates the quiet cases from the failing one. No display type or no target text ends the call
// without a word, whereas a value set to read a missing variable is logged as an error.
TEST(IntegerDisplay, NothingUnsetTextAndMissingVariables) {
    HudWorld w;
    auto& text = w.make<rim::Text>("Score text");
    text.setText("untouched");
    // selectDisplayType keeps its default here, which writes nothing although the text and the
    // value are set.
    auto& idle = w.makeWith<UI_AddDisplayIntegerText>("idle", [&](UI_AddDisplayIntegerText& d) {
        d.targetText = &text;
        d.targetIntegerValue.setConstant(5);
    });
    idle.OnTriggerDisplayText();
    auto& noText =
        w.makeWith<UI_AddDisplayIntegerText>("no text", [&](UI_AddDisplayIntegerText& d) {
            d.selectDisplayType = hud::DisplayType::Linear;
            d.preText.useVariable(nullptr);  // never read: the missing text ends it first
        });
    rim::invokeOperation(noText, "OnTriggerDisplayText", {});
    w.step(30);
    EXPECT_EQ(text.text(), "untouched");
    EXPECT_EQ(w.log().errorCount(), 0u) << w.log().joined();

    auto& broken = w.makeWith<UI_AddDisplayIntegerText>("broken", [&](UI_AddDisplayIntegerText& d) {
        d.targetText = &text;
        d.selectDisplayType = hud::DisplayType::Linear;
        d.targetIntegerValue.useVariable(nullptr);
    });
    // Called by name through invokeOperation, the failure ends up in the log and the test carries
    // on. It is the only error, since the count was still zero just above.
    rim::invokeOperation(broken, "OnTriggerDisplayText", {});
    EXPECT_EQ(text.text(), "untouched");
    EXPECT_EQ(w.log().errorCount(), 1u);
    EXPECT_TRUE(hudtest::onlyMissingReferenceErrors(w.log())) << w.log().joined();
}

// The mesh display's first count starts from what the mesh shows when it wakes.
TEST(IntegerDisplay, TextMeshCountsOnFromTheNumberItShows) {
    struct Case {
        const char* shown;
        float lastValue;
    };
    for (Case c : {Case{"7", 7}, Case{" 2.5 ", 2.5f}, Case{"Score: 7", 0}, Case{"", 0}}) {
        SCOPED_TRACE(c.shown);
        HudWorld w;
        auto& mesh = w.make<rim::TextMesh>("mesh");
        mesh.setText(c.shown);
        auto& d =
            w.makeWith<UI_AddDisplayIntegerTextMesh>("d", [&](UI_AddDisplayIntegerTextMesh& d) {
                d.targetText = &mesh;
                d.selectDisplayType = hud::DisplayType::Counter;
                d.counterUpdateTime.setConstant(0.5f);
            });
        // makeWith has set the fields before the display wakes, so the mesh's number is already in
        // lastValue, without a trigger.
        EXPECT_FLOAT_EQ(d.lastValue, c.lastValue);
        d.OnTriggerSetTargetIntegerValue(12);
        EXPECT_EQ(d.targetIntegerValue.Value(), 12);
        EXPECT_EQ(mesh.text(), c.shown);  // setting the value writes nothing
        d.OnTriggerDisplayText();
        w.step();
        w.step();
        // Two frames into the count the value must not have dropped below its start, as it would
        // if the count began again from 0.
        EXPECT_GE(d.lastValue, c.lastValue);
        // 40 frames are about 0.67 s, past the 0.5 s count.
        w.step(40);
        EXPECT_EQ(mesh.text(), " 12 ");
    }
}

// Speed_Only limits the number to 98, or to 100 when Time_Travel is on too: 120 shows as 98 or
// 100, while 99 becomes 98 alone but stays 99 with both. Values under the limit keep their
// fraction. The hint appears only with both flags set.
TEST(FloatDisplay, SpeedOnlyCapsAndTimeTravelShowsItsHint) {
    struct Case {
        float value;
        bool speedOnly, timeTravel;
        const char* shown;
        bool hint;
    };
    const Case cases[] = {
        {120, false, false, " 120 km/h", false},
        {120, true, false, " 98 km/h", false},
        {120, true, true, " 100 km/h", true},
        {99, true, true, " 99 km/h", true},
        {99, true, false, " 98 km/h", false},
        {97.5f, true, false, " 97.5 km/h", false},
        {12.5f, false, false, " 12.5 km/h", false},
        {0.25f, false, true, " 0.25 km/h", false},  // the hint belongs to the speed read-out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        HudWorld w;
        auto& text = w.make<rim::Text>("Speed text");
        rim::SceneObject& hint = w.create("hint");
        // Starts hidden, so finding it active proves that the display switched it on.
        hint.setActive(false);
        auto& d = w.makeWith<UI_AddDisplayFloatText>("d", [&](UI_AddDisplayFloatText& d) {
            d.targetText = &text;
            d.selectDisplayType = hud::DisplayType::Linear;
            d.targetFloatValue.setConstant(c.value);
            d.postText.setConstant("km/h");
            d.Speed_Only = c.speedOnly;
            d.Time_Travel = c.timeTravel;
            d.Time_Travel_Hint_text = &hint;
        });
        d.OnTriggerDisplayText();
        EXPECT_EQ(text.text(), c.shown);
        EXPECT_EQ(hint.activeSelf(), c.hint);
    }
}

// A count shows whole numbers even for a fractional target: from 0 to 2.5 it shows 1, 2 and
// finally 3.
TEST(FloatDisplay, CountsInWholeNumbersAndCanBeSwitchedOff) {
    HudWorld w;
    auto& text = w.make<rim::Text>("Speed text");
    auto& d = w.makeWith<UI_AddDisplayFloatText>("d", [&](UI_AddDisplayFloatText& d) {
        d.targetText = &text;
        d.selectDisplayType = hud::DisplayType::Counter;
        d.counterUpdateTime.setConstant(0.5f);
        d.targetFloatValue.setConstant(2.5f);
    });
    d.OnTriggerDisplayText();
    EXPECT_EQ(textsOver(w, text, 40), (std::vector<std::string>{" 1 ", " 2 ", " 3 "}));

    d.OnTriggerIsEnableDisplayText(false);
    // Linear would write at once, so the unchanged " 3 " is due to the switch and not to a count
    // that has yet to run.
    d.selectDisplayType = hud::DisplayType::Linear;
    d.targetFloatValue.setConstant(50);
    d.OnTriggerDisplayText();
    EXPECT_EQ(text.text(), " 3 ");
    d.OnTriggerIsEnableDisplayText(true);
    d.OnTriggerDisplayText();
    EXPECT_EQ(text.text(), " 50 ");
}

// The shared variable is read anew at each trigger, so changing it needs no new setup. An emptied
// value still leaves both spaces, hence the double space in "Bonus  claimed".
TEST(StringDisplay, WritesBetweenPreAndPostText) {
    HudWorld w;
    auto& text = w.make<rim::Text>("Message");
    Var_String shared;
    shared.Value = "+100";
    auto& d = w.makeWith<UI_AddDisplayStringText>("d", [&](UI_AddDisplayStringText& d) {
        d.targetTextReference = &text;
        d.preText.setConstant("Bonus");
        d.targetStringValue.useVariable(&shared);
        d.postText.setConstant("claimed");
    });
    d.OnTriggerDisplayText();
    EXPECT_EQ(text.text(), "Bonus +100 claimed");
    shared.Value = "";
    d.OnTriggerDisplayText();
    EXPECT_EQ(text.text(), "Bonus  claimed");

    // Without a target text the trigger has to return quietly; the other display's message stays
    // as it was.
    auto& unset = w.makeWith<UI_AddDisplayStringText>("unset", [](UI_AddDisplayStringText&) {});
    unset.OnTriggerDisplayText();
    EXPECT_EQ(text.text(), "Bonus  claimed");
}

}  // namespace
}  // namespace quorvel
