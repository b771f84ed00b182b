#pragma once

#include <cstdint>

namespace rim::prefs_schema {

// Marks the file as ours ("RimP"), so a database of some other program is told apart.
inline constexpr int32_t kApplicationId = 0x52696D50;
inline constexpr int32_t kVersion = 1;

// One row per key. The check keeps every row readable as its type, whoever writes it.
// This text is compared with the file's own copy when the file is opened.
inline constexpr const char* kCreateTable =
    "CREATE TABLE prefs("
    "key TEXT PRIMARY KEY NOT NULL, "
    "type INTEGER NOT NULL, "
    "value NOT NULL, "
    "CHECK ((type = 1 AND typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647)"
    " OR (type = 2 AND (typeof(value) = 'real' OR (typeof(value) = 'blob' AND length(value) = 4)))"
    " OR (type = 3 AND typeof(value) = 'text'))"
    ") WITHOUT ROWID";

}  // namespace rim::prefs_schema
