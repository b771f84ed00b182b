/*
 * Holds the type rule and the observer calls around the raw operations a store supplies. Reads go
 * through loadAs, which turns a missing or differently typed value into the default. The typed
 * setters meet in set, which saves first and reports after, so a failed write returns before the
 * observer is reached.
 */
#include "platform/core/prefs/prefs_store.h"

namespace rim {
namespace {

template <class T, class D>
T loadAs(const std::optional<PrefsValue>& stored, D defaultValue) {
    if (stored) {
        // Nothing is converted between types: a stored int 5 read by getFloat gives the default,
        // not 5.0.
        if (const T* value = std::get_if<T>(&*stored)) return *value;
    }
    return T(defaultValue);
}

}  // namespace

int32_t PrefsStore::getInt(std::string_view key, int32_t defaultValue) const {
    return loadAs<int32_t>(load(key), defaultValue);
}

float PrefsStore::getFloat(std::string_view key, float defaultValue) const {
    return loadAs<float>(load(key), defaultValue);
}

std::string PrefsStore::getString(std::string_view key, std::string_view defaultValue) const {
    return loadAs<std::string>(load(key), defaultValue);
}

bool PrefsStore::setInt(std::string_view key, int32_t value) {
    return set(key, value);
}
bool PrefsStore::setFloat(std::string_view key, float value) {
    return set(key, value);
}
bool PrefsStore::setString(std::string_view key, std::string_view value) {
    return set(key, std::string(value));
}

bool PrefsStore::set(std::string_view key, PrefsValue value) {
    if (!save(key, value)) return false;
    if (observer_) observer_->onSet(key, prefsTypeOf(value), prefsValueText(value));
    return true;
}

bool PrefsStore::hasKey(std::string_view key) const {
    return contains(key);
}

bool PrefsStore::deleteKey(std::string_view key) {
    if (!erase(key)) return false;
    // Both stores' erase succeeds on an absent key, so the observer hears of that delete too.
    if (observer_) observer_->onDelete(key);
    return true;
}

bool PrefsStore::deleteAll() {
    if (!eraseAll()) return false;
    if (observer_) observer_->onDeleteAll();
    return true;
}

std::vector<PrefsEntry> PrefsStore::keys() const {
    std::vector<PrefsEntry> list;
    for (auto& [key, value] : entries())
        list.push_back({std::move(key), prefsTypeOf(value), prefsValueText(value)});
    return list;
}

}  // namespace rim
