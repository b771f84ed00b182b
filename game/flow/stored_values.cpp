#include "game/flow/stored_values.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <type_traits>

#include "game/flow/game_services.h"
#include "game/screens/upgrade_prices.h"
#include "platform/core/log.h"
#include "platform/core/prefs/prefs_store.h"
#include "platform/core/runtime.h"

namespace game::stored {
namespace {

// The three index keys are spelled the same in load_scene_controller.cpp, which writes them; a
// change on one side only would make the progress read as absent.
constexpr const char* kLevelKey = "_currentLeveIndex";
constexpr const char* kDisplayKey = "_currentDisplayIndex";
constexpr const char* kBonusKey = "_bonusLevelIndex";
constexpr const char* kSmashPowerKey = "SmashPower";
constexpr const char* kSmashUpLevelKey = "SmashUpLevel";
constexpr const char* kMaximumWallKey = "MaximumWall";

// What one key may hold, and what stands in for a value below or above that.
template <class T>
struct Range {
    // Both ends are allowed values.
    T lo, hi;
    // `below` also stands in for NaN and for a value of another type.
    T below, above;
};

// The keys and values already reported in this run: a damaged value read every frame is
// reported once.
struct Reported {
    // Whole messages, so a second bad value under the same key is still reported.
    std::set<std::string> lines;
};

void warn(rim::Runtime& rt, std::string_view key, const std::string& valueText,
          const std::string& range, const std::string& used) {
    Reported* reported = rt.services().get<Reported>();
    if (!reported) {
        rt.services().set(std::make_shared<Reported>());
        reported = rt.services().get<Reported>();
    }
    std::string line = "prefs: the stored \"" + std::string(key) + "\" " + valueText +
                       " cannot be used (" + range + "); using " + used;
    if (reported->lines.insert(line).second) rim::Log::warning(line);
}

std::string text(const rim::PrefsValue& v) {
    // Quotes show a number stored as text, "5", apart from the number 5.
    if (rim::prefsTypeOf(v) == rim::PrefsType::Text) return "\"" + rim::prefsValueText(v) + "\"";
    return rim::prefsValueText(v);
}

template <class T>
std::string rangeText(const Range<T>& r) {
    return std::string(std::is_same_v<T, float> ? "a float" : "an int") + " from " +
           rim::prefsValueText(rim::PrefsValue(r.lo)) + " to " +
           rim::prefsValueText(rim::PrefsValue(r.hi));
}

// Nothing when `stored` is sound, else the value that stands in for it.
template <class T>
std::optional<T> standIn(const rim::PrefsValue& stored, const Range<T>& r) {
    // The type has to match exactly: an int 5 under a float key counts as another type and is not
    // converted.
    const T* v = std::get_if<T>(&stored);
    if (!v) return r.below;  // another type: no number the game can go by
    if constexpr (std::is_same_v<T, float>) {
        // NaN compares false with both ends and would pass as in range.
        if (std::isnan(*v)) return r.below;
    }
    if (*v < r.lo) return r.below;
    if (*v > r.hi) return r.above;
    return std::nullopt;
}

template <class T>
T read(rim::Runtime& rt, rim::PrefsStore& store, const char* key, T absent, const Range<T>& r) {
    std::optional<rim::PrefsValue> stored = store.stored(key);
    // The default is returned unchecked, so it may lie outside the range.
    if (!stored) return absent;
    std::optional<T> instead = standIn(*stored, r);
    if (!instead) return std::get<T>(*stored);
    warn(rt, key, text(*stored), rangeText(r), rim::prefsValueText(rim::PrefsValue(*instead)));
    return *instead;
}
template <class T>
T read(rim::Runtime& rt, const char* key, T absent, const Range<T>& r) {
    return read(rt, prefs(rt), key, absent, r);
}

int32_t lastIndex(int sceneCount) {
    // A build of 24 scenes gives 23. With a count of 0 or 1 there is no upper limit to check
    // against, so the largest int stands in.
    return sceneCount > 1 ? sceneCount - 1 : std::numeric_limits<int32_t>::max();
}

Range<int32_t> levelRange(int sceneCount) {
    return {0, lastIndex(sceneCount), 1, 1};
}
// A number past the cap reads as the cap instead of starting over, and the cap leaves room for the
// increment after a win.
constexpr Range<int32_t> kDisplayRange{0, kMaxDisplayIndex, 1, kMaxDisplayIndex};
// A bonus index one past the build is what the flow leaves after the last bonus level;
// it starts over at the first when the next bonus is due.
Range<int32_t> bonusRange(int sceneCount, int32_t start) {
    // With 24 scenes, 24 is still accepted and 25 reads as `start`. Without a known count the
    // limit is one under the largest int, so adding one after a bonus level cannot overflow.
    int32_t hi = sceneCount > 1 ? sceneCount : std::numeric_limits<int32_t>::max() - 1;
    return {0, hi, start, start};
}
// A stored 1 reads as the seed value, 1001 as 1000.
constexpr Range<int32_t> kSmashPowerRange{kMinSmashPower, kMaxSmashPower, upgrade::kSeedSmashPower,
                                          kMaxSmashPower};
constexpr Range<int32_t> kSmashUpLevelRange{1, kMaxSmashUpLevel, 1, kMaxSmashUpLevel};
constexpr Range<float> kMaximumWallRange{kMinMaximumWall, kMaxMaximumWall,
                                         upgrade::kSeedMaximumWall, kMaxMaximumWall};

template <class T>
std::string refuse(std::string_view key, const rim::PrefsValue& value, const Range<T>& r) {
    const T* v = std::get_if<T>(&value);
    // standIn gives nothing for a sound value, so the same check used when reading decides here
    // too.
    bool sound = v && !standIn(value, r);
    if (sound) return {};
    return "the game cannot use " + text(value) + " under \"" + std::string(key) + "\": it takes " +
           rangeText(r);
}

}  // namespace

int32_t levelIndex(rim::Runtime& rt, int sceneCount) {
    return levelIndex(rt, prefs(rt), sceneCount);
}
int32_t levelIndex(rim::Runtime& rt, rim::PrefsStore& store, int sceneCount) {
    return read<int32_t>(rt, store, kLevelKey, 0, levelRange(sceneCount));
}

int32_t displayIndex(rim::Runtime& rt) {
    return displayIndex(rt, prefs(rt));
}
int32_t displayIndex(rim::Runtime& rt, rim::PrefsStore& store) {
    return read<int32_t>(rt, store, kDisplayKey, 0, kDisplayRange);
}

int32_t bonusLevelIndex(rim::Runtime& rt, int sceneCount, int32_t bonusLevelStartIndex) {
    return bonusLevelIndex(rt, prefs(rt), sceneCount, bonusLevelStartIndex);
}
int32_t bonusLevelIndex(rim::Runtime& rt, rim::PrefsStore& store, int sceneCount,
                        int32_t bonusLevelStartIndex) {
    return read<int32_t>(rt, store, kBonusKey, bonusLevelStartIndex,
                         bonusRange(sceneCount, bonusLevelStartIndex));
}

int32_t smashPower(rim::Runtime& rt, int32_t absent) {
    return read<int32_t>(rt, kSmashPowerKey, absent, kSmashPowerRange);
}

int32_t smashUpLevel(rim::Runtime& rt, int32_t absent) {
    return read<int32_t>(rt, kSmashUpLevelKey, absent, kSmashUpLevelRange);
}

float maximumWall(rim::Runtime& rt, float absent) {
    return read<float>(rt, kMaximumWallKey, absent, kMaximumWallRange);
}

std::string refusal(std::string_view key, const rim::PrefsValue& value, int sceneCount) {
    if (key == kLevelKey) return refuse(key, value, levelRange(sceneCount));
    if (key == kDisplayKey) return refuse(key, value, kDisplayRange);
    if (key == kBonusKey) return refuse(key, value, bonusRange(sceneCount, 1));
    if (key == kSmashPowerKey) return refuse(key, value, kSmashPowerRange);
    if (key == kSmashUpLevelKey) return refuse(key, value, kSmashUpLevelRange);
    if (key == kMaximumWallKey) return refuse(key, value, kMaximumWallRange);
    return {};
}

}  // namespace game::stored
