#pragma once

#include <functional>
#include <map>

#include "platform/core/prefs/prefs_store.h"

namespace rim {

// A store that lives as long as the object: for tests and for runs that must not touch
// the player's file.
class MemoryPrefsStore final : public PrefsStore {
protected:
    std::optional<PrefsValue> load(std::string_view key) const override;
    bool save(std::string_view key, const PrefsValue& value) override;
    bool contains(std::string_view key) const override;
    bool erase(std::string_view key) override;
    bool eraseAll() override;
    std::vector<std::pair<std::string, PrefsValue>> entries() const override;

private:
    std::map<std::string, PrefsValue, std::less<>> values_;
};

}  // namespace rim
