/*
 * Plays out the level order on plain numbers, without a store or a scene load. Settings copied
 * from the controller give the first indices, and each win moves them one step on. The search for
 * a scene replays those wins from the start until that scene comes up, so the steps here have to
 * match the controller's own.
 */
#include "game/flow/level_sequence.h"

#include "game/flow/load_scene_controller.h"
#include "platform/core/errors.h"

namespace game {

namespace {
void bonusIndexIntoBuild(SequencerIndices& at, const SequencerSettings& s) {
    if (at.bonus == 0 || at.bonus >= s.sceneCount) at.bonus = s.bonusLevelStartIndex;
}
}  // namespace

SequencerSettings settingsOf(const LoadSceneController& c) {
    return {c._repeatableLevelStartIndex, c._repeatableLevelEndIndex, c._bonusLevelStartIndex,
            c._bonusLevelLoadGap, c._totalSceneCountInBuildSetting};
}

SequencerIndices firstIndices(const SequencerSettings& s) {
    SequencerIndices at;
    at.bonus = s.bonusLevelStartIndex;
    if (rim::imod(at.display, s.bonusLevelLoadGap) == 0) {
        at.isBonus = true;
        bonusIndexIntoBuild(at, s);
    }
    return at;
}

void advanceAfterWin(SequencerIndices& at, const SequencerSettings& s) {
    ++at.display;
    int r = rim::imod(at.display, s.bonusLevelLoadGap);
    if (r == 0) {
        at.isBonus = true;
        bonusIndexIntoBuild(at, s);
        return;
    }
    // With a gap of 5 and bonus levels from 21, display 5 plays scene 21 while level stays at 4;
    // display 6 then plays level 5 and moves bonus to 22.
    if (r == 1 && at.display > s.bonusLevelLoadGap) ++at.bonus;
    at.isBonus = false;
    if (at.level <= s.repeatableLevelEndIndex) ++at.level;
    if (at.level > s.repeatableLevelEndIndex) at.level = s.repeatableLevelStartIndex;
}

std::optional<SequencerIndices> firstVisitOf(int scene, const SequencerSettings& s) {
    if (scene <= 0 || scene >= s.sceneCount || s.bonusLevelLoadGap < 1) return std::nullopt;
    SequencerIndices at = firstIndices(s);
    // Every scene the sequence plays comes within a few passes over the build.
    const int steps = 4 * (s.sceneCount + 1) * (s.bonusLevelLoadGap + 1);
    for (int i = 0; i < steps; ++i) {
        if (at.scene() == scene) return at;
        advanceAfterWin(at, s);
    }
    return std::nullopt;
}

}  // namespace game
