/*
 * Checks when audio blocks switch sound objects on and off, for a single target and for a list
 * played in turn. A sound object plays its clip when it becomes active, so the tests watch two
 * things: whether the object is active, and which clips the recorder has noted. Triggers only
 * schedule a play after a delay, so time has to be stepped before a result shows. The stop can
 * come automatically, by a trigger or by a direct call, and the audio mode gates both starts and
 * stops.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_recorder.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "tests/toolkit_hud/hud_test_support.h"
#include "toolkit/hud/audio/audio_blocks.h"

namespace quorvel {
namespace {

using hudtest::HudWorld;

// A world with the sound service recording what it plays, and sound objects: each an
// object with an audio source that sounds its clip when switched on.
class AudioWorld : public HudWorld {
public:
    // The recorder is made first and then handed to the runtime of the base class, which already
    // exists by then. The fixture keeps its own share so that the tests can read it.
    AudioWorld() : recorder(std::make_shared<rim::AudioRecorder>()) {
        rim::installAudio(runtime(), recorder);
    }
    // The object is switched off before it gets its audio source, so nothing sounds during set-up.
    // The clip shares its name with the object, which is why the recorder's entries can be
    // compared with the names given here.
    rim::SceneObject& sound(const std::string& clip) {
        rim::AudioSystem::of(runtime())->addClip(clip, rim::AudioClip::tone(clip, 440, 0.2f));
        rim::SceneObject& o = create(clip);
        o.setActive(false);
        add<rim::AudioSource>(o).setClip(clip);
        return o;
    }
    std::vector<std::string> played() const { return recorder->played(); }

    std::shared_ptr<rim::AudioRecorder> recorder;
};

// Whether `o` is active at each of the given moments after now.
std::vector<bool> activeAt(HudWorld& w, rim::SceneObject& o, std::vector<double> moments) {
    // The moments must be in ascending order, since time only moves forward, and all count from
    // the call, not from one another. Time advances in steps of 0.01 s, and the 1e-9 keeps
    // rounding in the summed time from adding one step too many.
    std::vector<bool> out;
    double start = w.time().timeAsDouble();
    for (double m : moments) {
        while (w.time().timeAsDouble() - start < m - 1e-9) w.step(1, 1.0f / 100);
        out.push_back(o.activeSelf());
    }
    return out;
}

// The block sits on an object of its own, so switching the sound off never disables the block. The
// defaults give a play 0.1 s after a trigger and an automatic stop at 0.5 s.
G_AddAudioTarget& makeTarget(
    HudWorld& w, rim::SceneObject& sound, bool mode = true,
    G_AddAudioTarget::PlayEventType play = G_AddAudioTarget::PlayEventType::PlayOnTrigger) {
    return w.makeWith<G_AddAudioTarget>("audio", [&](G_AddAudioTarget& a) {
        a.isEnableAudioPlayMode.setConstant(mode);
        a.selectPlayEvent = play;
        a.target = &sound;
        a.playDelayTime = 0.1f;
        a.selectStopEvent = G_AddAudioTarget::StopEventType::StopAuto;
        a.audioLifeTime = 0.5f;
    });
}

// Both times count from the trigger: on at 0.1 s and off at 0.5 s, so the sound lasts 0.4 s and
// not the full life time. The samples at 0.48 and 0.52 s bracket the stop.
TEST(AudioTarget, SoundsFromTheDelayUntilTheLifeTimeAfterTheTrigger) {
    AudioWorld w;
    rim::SceneObject& beep = w.sound("beep");
    G_AddAudioTarget& a = makeTarget(w, beep);
    a.OnTriggerPlayAudio();
    EXPECT_EQ(activeAt(w, beep, {0.05, 0.12, 0.3, 0.48, 0.52, 1.0}),
              (std::vector<bool>{false, true, true, true, false, false}));
    EXPECT_EQ(w.played(), std::vector<std::string>{"beep"});
}

TEST(AudioTarget, APlayWhileSoundingDoesNothingAndASoundMustStopToSoundAgain) {
    AudioWorld w;
    rim::SceneObject& beep = w.sound("beep");
    G_AddAudioTarget& a = makeTarget(w, beep);
    a.OnTriggerPlayAudio();
    w.stepSeconds(0.2f);
    a.OnTriggerPlayAudio();  // lands at 0.3 s while the first still sounds
    // These moments count from 0.2 s after the first trigger, so they are 0.35, 0.55 and 0.75 s on
    // its clock. The sound is gone at 0.55 s, which shows that the second trigger did not postpone
    // the first one's stop.
    EXPECT_EQ(activeAt(w, beep, {0.15, 0.35, 0.55}), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(w.played().size(), 1u);
    // The object is inactive by now, so this play switches it on again and the clip is recorded a
    // second time.
    a.OnTriggerPlayAudio();
    w.stepSeconds(0.2f);
    EXPECT_EQ(w.played().size(), 2u);
}

TEST(AudioTarget, WithTheAudioModeOffNothingStartsOrStops) {
    AudioWorld w;
    rim::SceneObject& beep = w.sound("beep");
    G_AddAudioTarget& a = makeTarget(w, beep, false);
    a.OnTriggerPlayAudio();
    w.stepSeconds(1);
    EXPECT_FALSE(beep.activeSelf());
    EXPECT_TRUE(w.played().empty());

    beep.setActive(true);  // left sounding by something else
    a.TriggerStopAudio();
    // The stop event now matches the trigger, which leaves the audio mode as the only thing
    // holding the stop back.
    a.selectStopEvent = G_AddAudioTarget::StopEventType::StopOnTrigger;
    a.OnTriggerStopAudio();
    w.stepSeconds(1);
    EXPECT_TRUE(beep.activeSelf());
}

TEST(AudioTarget, TheAudioModeIsSharedThroughItsVariable) {
    AudioWorld w;
    Var_Boolean mode;
    rim::SceneObject& beep = w.sound("beep");
    rim::SceneObject& boop = w.sound("boop");
    G_AddAudioTarget& a = makeTarget(w, beep);
    G_AddAudioTarget& b = makeTarget(w, boop);
    // Both blocks now read one variable in place of their own constants, so a switch made through
    // either one counts for both.
    a.isEnableAudioPlayMode.useVariable(&mode);
    b.isEnableAudioPlayMode.useVariable(&mode);
    a.OnTriggerEnableAudioPlayMode();
    EXPECT_TRUE(mode.Value);
    b.OnTriggerPlayAudio();
    w.stepSeconds(0.2f);
    EXPECT_TRUE(boop.activeSelf());
    // The stop scheduled by the play is due at 0.5 s, but the mode goes off at 0.2 s. The mode is
    // thus read when the stop comes due, not when it was scheduled.
    b.OnTriggerDisableAudioPlayMode();
    EXPECT_FALSE(mode.Value);
    a.OnTriggerPlayAudio();
    w.stepSeconds(1);
    EXPECT_FALSE(beep.activeSelf());
    EXPECT_TRUE(boop.activeSelf()) << "with the mode off the auto stop does not act either";
}

TEST(AudioTarget, SoundsStartSilentAndPlayOnEnableOrDisable) {
    AudioWorld w;
    rim::SceneObject& beep = w.sound("beep");
    // Switched on beforehand so that the block's wake has something to switch off.
    beep.setActive(true);
    G_AddAudioTarget& onEnable =
        makeTarget(w, beep, true, G_AddAudioTarget::PlayEventType::PlayOnEnable);
    EXPECT_FALSE(beep.activeSelf()) << "wake switches the sound off";
    // Waking also enabled the block, which scheduled the play for 0.1 s and the stop for 0.5 s.
    // The checks fall at 0.2 and 0.7 s.
    w.stepSeconds(0.2f);
    EXPECT_TRUE(beep.activeSelf());
    w.stepSeconds(0.5f);
    EXPECT_FALSE(beep.activeSelf());

    rim::SceneObject& boop = w.sound("boop");
    G_AddAudioTarget& onDisable =
        makeTarget(w, boop, true, G_AddAudioTarget::PlayEventType::PlayOnDisable);
    onDisable.OnTriggerPlayAudio();  // not its moment
    w.stepSeconds(0.2f);
    EXPECT_FALSE(boop.activeSelf());
    // Disabling the block is the play event here, and the delayed play comes 0.1 s after it.
    onDisable.setEnabled(false);
    w.stepSeconds(0.2f);
    EXPECT_TRUE(boop.activeSelf()) << "a disabled block's scheduled play still runs";
    (void)onEnable;
}

G_AddAudioCycle& makeCycle(HudWorld& w, std::vector<rim::SceneObject*> sounds,
                           G_AddAudioCycle::StopEventType stop) {
    return w.makeWith<G_AddAudioCycle>("cycle", [&](G_AddAudioCycle& c) {
        c.isEnableAudioPlayMode.setConstant(true);
        c.selectPlayEvent = G_AddAudioCycle::PlayEventType::PlayOnTrigger;
        for (rim::SceneObject* s : sounds) c.targetList.emplace_back(s);
        c.playDelayTime = 0.1f;
        c.selectStopEvent = stop;
        c.audioLifeTime = 0.1f;
    });
}

// The counter holds the index of the next entry. Over four plays it goes 0, 1, 2, 0 and ends at 1,
// so the fourth play is "c" again.
TEST(AudioCycle, PlaysOneEntryPerTriggerInTurnAndStartsOverAfterTheLast) {
    AudioWorld w;
    std::vector<rim::SceneObject*> notes = {&w.sound("c"), &w.sound("e"), &w.sound("g")};
    G_AddAudioCycle& c = makeCycle(w, notes, G_AddAudioCycle::StopEventType::StopOnTrigger);
    for (int i = 0; i < 4; ++i) {
        c.OnTriggerPlayAudio();
        w.stepSeconds(0.2f);
        c.OnTriggerStopAudio();
        // Gives the stop time to act, because an entry that is still active would block its next
        // turn.
        w.stepSeconds(0.2f);
        for (rim::SceneObject* n : notes) EXPECT_FALSE(n->activeSelf());
    }
    EXPECT_EQ(w.played(), (std::vector<std::string>{"c", "e", "g", "c"}));
    EXPECT_EQ(c.counter, 1);
}

// The third trigger finds "c" still active, so it plays nothing and leaves the counter at 0
// instead of moving on to "e".
TEST(AudioCycle, AStillSoundingEntryHoldsTheTurn) {
    AudioWorld w;
    std::vector<rim::SceneObject*> notes = {&w.sound("c"), &w.sound("e")};
    G_AddAudioCycle& c = makeCycle(w, notes, G_AddAudioCycle::StopEventType::Nothing);
    c.OnTriggerPlayAudio();
    w.stepSeconds(0.2f);
    c.OnTriggerPlayAudio();
    w.stepSeconds(0.2f);  // "e" sounds, the turn is back at "c", which still sounds
    c.OnTriggerPlayAudio();
    w.stepSeconds(0.2f);
    EXPECT_EQ(w.played(), (std::vector<std::string>{"c", "e"}));
    EXPECT_EQ(c.counter, 0);
    // The direct stop switches off every entry at once, with no step needed, and keeps the turn,
    // so the next play is "c".
    c.TriggerStopAudio();
    EXPECT_FALSE(notes[0]->activeSelf());
    EXPECT_FALSE(notes[1]->activeSelf());
    c.OnTriggerPlayAudio();
    w.stepSeconds(0.2f);
    EXPECT_EQ(w.played().back(), "c");
}

TEST(AudioCycle, TheAutomaticStopComesOncePerEnable) {
    AudioWorld w;
    std::vector<rim::SceneObject*> notes = {&w.sound("c"), &w.sound("e")};
    G_AddAudioCycle& c = makeCycle(w, notes, G_AddAudioCycle::StopEventType::StopAuto);
    c.audioLifeTime = 0.5f;
    // Enabling again restarts the automatic stop's clock at a known moment, with the longer life
    // time already set.
    c.setEnabled(false);
    c.setEnabled(true);  // the stop is due 0.5 s from here
    c.OnTriggerPlayAudio();
    // "c" starts at 0.1 s, is still on at 0.3 s and is off at 0.6 s, after the stop at 0.5 s. That
    // stop is then used up, so "e" goes on sounding.
    w.stepSeconds(0.3f);
    EXPECT_TRUE(notes[0]->activeSelf());
    w.stepSeconds(0.3f);
    EXPECT_FALSE(notes[0]->activeSelf());
    c.OnTriggerPlayAudio();
    w.stepSeconds(2);
    EXPECT_TRUE(notes[1]->activeSelf()) << "plays later in the same enable are not stopped";
}

TEST(AudioCycle, AnEmptyListIsAnIndexError) {
    AudioWorld w;
    G_AddAudioCycle& c = makeCycle(w, {}, G_AddAudioCycle::StopEventType::Nothing);
    // The trigger itself only schedules the play. The index error arises when the delayed play
    // runs, so it lands in the log and is not thrown to this caller.
    c.OnTriggerPlayAudio();
    w.stepSeconds(0.2f);
    EXPECT_EQ(w.log().errorCount(), 1u);
    EXPECT_TRUE(w.log().contains("IndexOutOfRangeException in G_AddAudioCycle"))
        << w.log().joined();
}

}  // namespace
}  // namespace quorvel
