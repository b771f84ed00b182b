/*
 * Checks how keyFromCode maps a browser's keyboard code strings to the engine's Key values, with
 * Key::None for codes it does not name.
 */
#include "app/web/web_keys.h"

#include <gtest/gtest.h>

namespace {

using app::web::keyFromCode;
using rim::Key;

TEST(WebKeys, CodesByPosition) {
    struct Case {
        const char* code;
        Key key;
    };
    // Both ends of the letter, digit and function key runs are here; Enter and NumpadEnter share
    // one key.
    const Case cases[] = {
        {"KeyA", Key::A},
        {"KeyZ", Key::Z},
        {"Digit0", Key::Alpha0},
        {"Digit9", Key::Alpha9},
        {"F1", Key::F1},
        {"F12", Key::F12},
        {"ArrowLeft", Key::LeftArrow},
        {"ArrowRight", Key::RightArrow},
        {"ArrowUp", Key::UpArrow},
        {"Space", Key::Space},
        {"Enter", Key::Return},
        {"NumpadEnter", Key::Return},
        {"Escape", Key::Escape},
        {"ShiftLeft", Key::LeftShift},
        {"Equal", Key::Equals},
    };
    for (const Case& c : cases) EXPECT_EQ(keyFromCode(c.code), c.key) << c.code;
}

// Mostly near misses: a prefix alone, a wrong case, an extra character, or a number just outside
// F1 to F12.
TEST(WebKeys, UnnamedCodesAreNone) {
    for (const char* code : {"", "Key", "Keya", "KeyAA", "Digit", "Digit10", "F0", "F13", "F1a",
                             "Numpad5", "MetaLeft", "IntlBackslash"})
        EXPECT_EQ(keyFromCode(code), Key::None) << code;
}

}  // namespace
