/*
 * Converts between Key values and their names. Both directions share one table indexed by the
 * enum's value, so its order must match the enum's; lookups by name also accept a short list of
 * aliases.
 */
#include "platform/input/key.h"

#include <array>
#include <cctype>
#include <string>

namespace rim {

namespace {

// clang-format off
constexpr std::array<const char*, kKeyCount> kNames = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R",
    "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8",
    "Alpha9",
    "Space", "Return", "Escape", "Backspace", "Tab", "Delete", "Insert", "Home", "End",
    "PageUp", "PageDown",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Minus", "Equals", "Comma", "Period", "Slash",
};
// clang-format on

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    // Equal lengths let one index serve both views in the loop below.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

struct Alias {
    const char* name;
    Key key;
};
constexpr Alias kAliases[] = {
    {"Enter", Key::Return},    {"Esc", Key::Escape},       {"Up", Key::UpArrow},
    {"Down", Key::DownArrow},  {"Left", Key::LeftArrow},   {"Right", Key::RightArrow},
    {"Shift", Key::LeftShift}, {"Ctrl", Key::LeftControl}, {"Alt", Key::LeftAlt},
};

}  // namespace

const char* keyName(Key key) {
    auto i = static_cast<size_t>(key);
    return i < kNames.size() ? kNames[i] : "None";
}

Key keyFromName(std::string_view name) {
    // A lone digit maps by offset, so "7" becomes Alpha0 + 7; this needs the ten Alpha keys to be
    // consecutive.
    if (name.size() == 1 && std::isdigit(static_cast<unsigned char>(name[0])))
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (name[0] - '0'));
    // Index 0 is skipped because "None" is also the answer for an unknown name. Full names go
    // before aliases, so "left" matches no table entry and falls through to LeftArrow.
    for (int i = 1; i < kKeyCount; ++i)
        if (equalsIgnoreCase(name, kNames[i])) return static_cast<Key>(i);
    for (const Alias& a : kAliases)
        if (equalsIgnoreCase(name, a.name)) return a.key;
    return Key::None;
}

}  // namespace rim
