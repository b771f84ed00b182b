/*
 * Drives the on/off switch and the activate/inactivate block in an in-memory world, checking what
 * each tap does to the icon, the stored setting, the shared variable and the delayed events. The
 * switch reads "AudioMode" when it is enabled but writes its state under its own DB_Key, so stored
 * values must be set before the fixture's make(). Icon, store and variable change at once, while
 * the events wait for delayTime.
 */
#include <gtest/gtest.h>

#include "platform/ui/image.h"
#include "tests/toolkit_hud/hud_test_support.h"
#include "toolkit/hud/buttons/buttons.h"

namespace quorvel {
namespace {

using hudtest::HudWorld;

// Members build in declaration order: the world comes first because the rest live in it. The
// switch sits on an object of its own and reaches the image through the button's object.
struct SwitchFixture {
    HudWorld w;
    hudtest::Probe& toggled = hudtest::makeProbe(w, "toggled");
    rim::SceneObject& buttonObject = w.create("Sound switch");
    rim::Image& image = w.add<rim::Image>(buttonObject);
    rim::Button& button = w.add<rim::Button>(buttonObject);
    Var_Boolean off;

    UI_AddOnOffButton& make(bool withIcons = true) {
        return w.makeWith<UI_AddOnOffButton>("switch", [&](UI_AddOnOffButton& s) {
            s.targetButton = &button;
            if (withIcons) {
                s.onIcon = "icons/on";
                s.offIcon = "icons/off";
            }
            s.buttonState.useVariable(&off);
            s.DB_Key.setConstant("Showcase.Sound");
            s.delayTime = 0.5f;
            hudtest::bind(s.targetEvents, toggled);
        });
    }
};

TEST(OnOffButton, AFreshStoreComesUpOffAndATapTurnsItOn) {
    SwitchFixture f;
    UI_AddOnOffButton& s = f.make();
    EXPECT_TRUE(s.isButtonOff);
    EXPECT_EQ(f.image.sprite(), "icons/off");
    EXPECT_TRUE(f.w.prefs->hasKey("Showcase.Sound"));
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(f.w.prefs->getInt("Showcase.Sound", -1), 0);
    EXPECT_TRUE(f.off.Value);
    EXPECT_FALSE(f.w.prefs->hasKey("AudioMode"));  // read, never written under another key

    s.OnTriggerSwitchButtonMode();
    EXPECT_FALSE(s.isButtonOff);
    EXPECT_EQ(f.image.sprite(), "icons/on");
    EXPECT_EQ(f.w.prefs->getInt("Showcase.Sound", -1), 1);
    EXPECT_FALSE(f.off.Value);
    f.w.stepSeconds(0.4f);
    EXPECT_EQ(f.toggled.hits(), 0);
    // 0.4 s is short of the 0.5 s delay; 0.4 + 0.2 = 0.6 s is past it.
    f.w.stepSeconds(0.2f);
    EXPECT_EQ(f.toggled.hits(), 1);
}

TEST(OnOffButton, TwoTapsWithinTheDelayToggleTwiceAndFireOnce) {
    SwitchFixture f;
    UI_AddOnOffButton& s = f.make();
    s.OnTriggerSwitchButtonMode();
    f.w.stepSeconds(0.2f);
    // The second tap lands 0.2 s into the first one's 0.5 s wait, so both change the state but
    // share one firing.
    s.OnTriggerSwitchButtonMode();
    EXPECT_TRUE(s.isButtonOff);
    EXPECT_EQ(f.w.prefs->getInt("Showcase.Sound", -1), 0);
    EXPECT_EQ(f.image.sprite(), "icons/off");
    f.w.stepSeconds(2);
    EXPECT_EQ(f.toggled.hits(), 1);
}

TEST(OnOffButton, TheStoredAudioModeSetsTheState) {
    struct Case {
        int stored;
        bool startsOff;  // with the state before the enable being on
    };
    for (Case c : {Case{0, true}, Case{1, false}, Case{7, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.stored);
        SwitchFixture f;
        // Stored before make(), because the enable inside it reads the value.
        f.w.prefs->setInt("AudioMode", c.stored);
        UI_AddOnOffButton& s = f.make();
        // buttonMode keeps the raw number, such as 7, while the switch's own key gets just 0 or 1.
        EXPECT_EQ(s.buttonMode, c.stored);
        EXPECT_EQ(s.isButtonOff, c.startsOff);
        EXPECT_EQ(f.off.Value, c.startsOff);
        EXPECT_EQ(f.w.prefs->getInt("Showcase.Sound", -1), c.startsOff ? 0 : 1);
    }
}

TEST(OnOffButton, KeepsItsStateUnderAudioModeByDefault) {
    UI_AddOnOffButton fresh;
    EXPECT_EQ(fresh.DB_Key.Value(), "AudioMode");
    SwitchFixture f;
    UI_AddOnOffButton& s = f.make();
    // The enable has already stored 0 under "Showcase.Sound"; from here the tap writes to the key
    // that the next enable reads, which overrules the hand-set isButtonOff.
    s.DB_Key.setConstant("AudioMode");
    s.OnTriggerSwitchButtonMode();
    EXPECT_EQ(f.w.prefs->getInt("AudioMode"), 1);
    s.setEnabled(false);
    s.isButtonOff = true;
    s.setEnabled(true);  // comes back as it was left
    EXPECT_FALSE(s.isButtonOff);
}

TEST(OnOffButton, WithoutTheStatesIconNothingIsShownOrStored) {
    SwitchFixture f;
    // The variable still follows each change; the icon gates just the sprite and the store.
    UI_AddOnOffButton& s = f.make(false);
    EXPECT_TRUE(f.off.Value);
    EXPECT_EQ(f.image.sprite(), "");
    EXPECT_FALSE(f.w.prefs->hasKey("Showcase.Sound"));
    s.OnTriggerSwitchButtonMode();
    EXPECT_FALSE(f.off.Value);
    EXPECT_FALSE(f.w.prefs->hasKey("Showcase.Sound"));
    EXPECT_EQ(f.w.log().errorCount(), 0u) << f.w.log().joined();
}

TEST(OnOffButton, WithoutAStoreOrAButtonItIsAMissingReference) {
    rim::testing::TestWorld w;  // no preferences store
    auto& s = w.make<UI_AddOnOffButton>("switch");
    EXPECT_FALSE(s.isButtonOff);  // the enable was abandoned at the store
    EXPECT_EQ(w.log().errorCount(), 1u);

    SwitchFixture f;
    UI_AddOnOffButton& t = f.make();
    t.targetButton = nullptr;
    // Clears the 0 stored by the enable, so a key found afterwards could only come from the tap.
    f.w.prefs->deleteAll();
    rim::invokeOperation(t, "OnTriggerSwitchButtonMode", {});
    EXPECT_FALSE(f.w.prefs->hasKey("Showcase.Sound"));
    EXPECT_TRUE(hudtest::onlyMissingReferenceErrors(w.log())) << w.log().joined();
    EXPECT_TRUE(hudtest::onlyMissingReferenceErrors(f.w.log())) << f.w.log().joined();
    EXPECT_EQ(f.w.log().errorCount(), 1u);
}

TEST(ButtonActiveInactive, SwitchesInteractable) {
    HudWorld w;
    auto& button = w.make<rim::Button>("button");
    auto& a =
        w.makeWith<UI_AddButtonActiveInactive>("a", [&](auto& a) { a.targetButton = &button; });
    a.OnTriggerInactivateButton();
    EXPECT_FALSE(button.interactable());
    a.OnTriggerActivateButton();
    EXPECT_TRUE(button.interactable());
    // Unlike the switch, this block ignores a call without a button: the earlier true stays and
    // nothing is logged.
    a.targetButton = nullptr;
    a.OnTriggerInactivateButton();
    EXPECT_TRUE(button.interactable());
    EXPECT_EQ(w.log().errorCount(), 0u);
}

}  // namespace
}  // namespace quorvel
