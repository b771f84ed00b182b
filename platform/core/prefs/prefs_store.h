#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/prefs/prefs_value.h"

namespace rim {

// Sees every change that reached the store (the trace writer records them).
class PrefsObserver {
public:
    virtual ~PrefsObserver() = default;
    virtual void onSet(std::string_view key, PrefsType type, std::string_view valueText) = 0;
    virtual void onDelete(std::string_view key) = 0;
    virtual void onDeleteAll() = 0;
};

// Whether what the game writes reaches the device: `persistent` false when the file could
// not be used at all and values last for this run only; `pendingWrites` counts writes held
// back while another program keeps the file locked; `problem` says why, for the player.
struct PrefsHealth {
    bool persistent = true;
    size_t pendingWrites = 0;
    std::string problem;

    bool saving() const { return persistent && pendingWrites == 0; }
};

// One stored key, for listings.
struct PrefsEntry {
    std::string key;
    PrefsType type;
    std::string valueText;

    bool operator==(const PrefsEntry&) const = default;
};

// The device-persistent key-value store. A key holds one int, float or text; reading a key
// that is absent or holds another type gives the caller's default, and writing a value of
// another type replaces the old one. Keys are any bytes.
//
// The typed operations live here so that both stores share the type rule and the observer
// call; a store supplies the raw row operations below. Writes return false when the value
// could not be saved (the store has logged why); the observer sees only what was saved.
class PrefsStore {
public:
    PrefsStore() = default;
    virtual ~PrefsStore() = default;
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    int32_t getInt(std::string_view key, int32_t defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;

    bool setInt(std::string_view key, int32_t value);
    bool setFloat(std::string_view key, float value);
    bool setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;
    bool deleteKey(std::string_view key);
    bool deleteAll();

    // Every key in byte order, with its type and its value as text.
    std::vector<PrefsEntry> keys() const;

    // The value under `key` in the type it was stored with; nothing when absent.
    std::optional<PrefsValue> stored(std::string_view key) const { return load(key); }

    virtual PrefsHealth health() const { return {}; }
    // Tries once more to write what was held back; cheap, and never waits on a lock.
    virtual void retryPendingWrites() {}

    // One observer at a time; nullptr removes it. The store does not own it.
    void setObserver(PrefsObserver* observer) { observer_ = observer; }

protected:
    virtual std::optional<PrefsValue> load(std::string_view key) const = 0;
    virtual bool save(std::string_view key, const PrefsValue& value) = 0;
    virtual bool contains(std::string_view key) const = 0;
    virtual bool erase(std::string_view key) = 0;
    virtual bool eraseAll() = 0;
    // Sorted by key.
    virtual std::vector<std::pair<std::string, PrefsValue>> entries() const = 0;

private:
    bool set(std::string_view key, PrefsValue value);

    PrefsObserver* observer_ = nullptr;
};

}  // namespace rim
