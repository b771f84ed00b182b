#pragma once

#include <optional>

namespace game {

class LoadSceneController;

// The level sequencer's designer settings and the build's size.
struct SequencerSettings {
    int repeatableLevelStartIndex = 11;
    int repeatableLevelEndIndex = 20;
    int bonusLevelStartIndex = 21;
    int bonusLevelLoadGap = 5;
    int sceneCount = 0;
};

SequencerSettings settingsOf(const LoadSceneController& controller);

// Where the sequencer stands: the values of its three stored indices and whether a bonus
// level is due.
struct SequencerIndices {
    int level = 1;
    int display = 1;
    int bonus = 0;
    bool isBonus = false;

    int scene() const { return isBonus ? bonus : level; }
};

// The indices of a fresh start, every level being won: what the sequencer loads first and,
// step by step, what it loads after each win.
SequencerIndices firstIndices(const SequencerSettings& s);
void advanceAfterWin(SequencerIndices& at, const SequencerSettings& s);

// The indices at which a player starting afresh and winning every level first reaches
// `scene`; none when the sequence never loads it (the start scene, a scene between the
// last regular level and the first bonus level, an index outside the build).
std::optional<SequencerIndices> firstVisitOf(int scene, const SequencerSettings& s);

}  // namespace game
