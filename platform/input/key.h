#pragma once

#include <cstdint>
#include <string_view>

namespace rim {

// Keyboard keys by what is printed on them (layout independent for letters and digits).
// clang-format off
enum class Key : uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Minus, Equals, Comma, Period, Slash,
    Count
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

// "Space", "UpArrow", "A", "Alpha1", ... as scripts and settings write them.
const char* keyName(Key key);
// Case-insensitive, with the common aliases ("Enter", "Up", "Esc", "1"); Key::None when
// the name is not a key.
Key keyFromName(std::string_view name);

}  // namespace rim
