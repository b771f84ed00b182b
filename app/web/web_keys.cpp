/*
 * Maps browser key codes to engine keys. Letters, digits and function keys are computed from the
 * first key of their range, and other codes are looked up by exact name in kNamed.
 */
#include "app/web/web_keys.h"

#include <utility>

namespace app::web {

namespace {
using rim::Key;
// clang-format off
constexpr std::pair<std::string_view, Key> kNamed[] = {
    {"Space", Key::Space}, {"Enter", Key::Return}, {"NumpadEnter", Key::Return},
    {"Escape", Key::Escape}, {"Backspace", Key::Backspace}, {"Tab", Key::Tab},
    {"Delete", Key::Delete}, {"Insert", Key::Insert}, {"Home", Key::Home}, {"End", Key::End},
    {"PageUp", Key::PageUp}, {"PageDown", Key::PageDown},
    {"ArrowUp", Key::UpArrow}, {"ArrowDown", Key::DownArrow},
    {"ArrowLeft", Key::LeftArrow}, {"ArrowRight", Key::RightArrow},
    {"ShiftLeft", Key::LeftShift}, {"ShiftRight", Key::RightShift},
    {"ControlLeft", Key::LeftControl}, {"ControlRight", Key::RightControl},
    {"AltLeft", Key::LeftAlt}, {"AltRight", Key::RightAlt},
    {"Minus", Key::Minus}, {"Equal", Key::Equals}, {"Comma", Key::Comma},
    {"Period", Key::Period}, {"Slash", Key::Slash},
};
// clang-format on

Key offset(Key first, int n) {
    // Relies on Key numbering A to Z, Alpha0 to Alpha9 and F1 to F12 without gaps; "KeyD" gives
    // Key::A plus 3.
    return static_cast<Key>(static_cast<int>(first) + n);
}
}  // namespace

rim::Key keyFromCode(std::string_view code) {
    if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z')
        return offset(Key::A, code[3] - 'A');
    if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9')
        return offset(Key::Alpha0, code[5] - '0');
    // "F5" gives Key::F1 plus 4 and "F12" gives plus 11, while "F0" and "F13" give Key::None.
    // Returning without trying the table loses nothing, as it has no name of this length starting
    // with F.
    if (code.size() >= 2 && code.size() <= 3 && code[0] == 'F') {
        int n = 0;
        for (char c : code.substr(1)) {
            if (c < '0' || c > '9') return Key::None;
            n = n * 10 + (c - '0');
        }
        if (n >= 1 && n <= 12) return offset(Key::F1, n - 1);
        return Key::None;
    }
    // Names match in full and by case, so "enter" finds nothing.
    for (const auto& [name, key] : kNamed)
        if (name == code) return key;
    return Key::None;
}

}  // namespace app::web
