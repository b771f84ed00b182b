#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/prefs/prefs_value.h"

namespace rim {
class PrefsStore;
class Runtime;
}  // namespace rim

namespace game::stored {

// The game's stored numbers are read through these, never raw: a value the game cannot
// use (a level outside the build, a power that makes prices negative, a wall the finish
// row cannot hold, a number of another type) is damaged. It is replaced by the nearest
// sound value for the run, the stored value is left for the next write to replace, and a
// warning names the key and the value, once per key and value in a run.

// Sound ranges. A level index 0 (or absent) means a fresh start; the build's last index is
// the highest. The power and wall ceilings lie far past any cash a player can earn and
// keep prices and the finish row's layout within their numbers.
inline constexpr int32_t kMaxDisplayIndex = 1'000'000'000;
inline constexpr int32_t kMinSmashPower = 2;  // below it the price is not above 0
inline constexpr int32_t kMaxSmashPower = 1000;
inline constexpr int32_t kMaxSmashUpLevel = 1000;
inline constexpr float kMinMaximumWall = 0.8f;  // room for the stop wall on the first board
inline constexpr float kMaxMaximumWall = 200.0f;

// The flow's indices; `sceneCount` is the build's. The forms with a store read that store
// instead of the runtime's (a level under test keeps its indices apart).
int32_t levelIndex(rim::Runtime& rt, int sceneCount);
int32_t levelIndex(rim::Runtime& rt, rim::PrefsStore& store, int sceneCount);
int32_t displayIndex(rim::Runtime& rt);
int32_t displayIndex(rim::Runtime& rt, rim::PrefsStore& store);
int32_t bonusLevelIndex(rim::Runtime& rt, int sceneCount, int32_t bonusLevelStartIndex);
int32_t bonusLevelIndex(rim::Runtime& rt, rim::PrefsStore& store, int sceneCount,
                        int32_t bonusLevelStartIndex);
// The upgrades; absent keys read as the given defaults (the callers' own).
int32_t smashPower(rim::Runtime& rt, int32_t absent = 0);
int32_t smashUpLevel(rim::Runtime& rt, int32_t absent = 0);
float maximumWall(rim::Runtime& rt, float absent = 0.0f);

// For the command-line tool: why the game could not use `value` under `key`, naming the
// range it can; empty when it can, or when the key is not one of these. `sceneCount` 0:
// the build is not known and level indices are checked against their lower bound only.
std::string refusal(std::string_view key, const rim::PrefsValue& value, int sceneCount);

}  // namespace game::stored
