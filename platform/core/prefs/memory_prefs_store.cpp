/*
 * Keeps the preferences in a sorted map, so entries come out in key order without a sort. Each
 * write returns true, so the base class goes on to its observer call.
 */
#include "platform/core/prefs/memory_prefs_store.h"

namespace rim {

std::optional<PrefsValue> MemoryPrefsStore::load(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool MemoryPrefsStore::save(std::string_view key, const PrefsValue& value) {
    // The map's transparent comparison searches by string_view directly; a std::string is built
    // just for a new key.
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), value);
    else
        it->second = value;
    return true;
}

bool MemoryPrefsStore::contains(std::string_view key) const {
    return values_.contains(key);
}

bool MemoryPrefsStore::erase(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
    return true;
}

bool MemoryPrefsStore::eraseAll() {
    values_.clear();
    return true;
}

std::vector<std::pair<std::string, PrefsValue>> MemoryPrefsStore::entries() const {
    return {values_.begin(), values_.end()};
}

}  // namespace rim
