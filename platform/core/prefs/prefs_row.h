#pragma once

#include <optional>

#include "platform/core/prefs/prefs_value.h"
#include "platform/core/prefs/sqlite_handle.h"

namespace rim {

// The value of a row read from the prefs table, given the columns holding its type and
// its value; nothing when the row is not of a shape the table admits.
std::optional<PrefsValue> decodePrefsRow(const SqliteStatement& row, int typeColumn,
                                         int valueColumn);

// Binds a value as the table stores it.
void bindPrefsValue(SqliteStatement& statement, int index, const PrefsValue& value);

}  // namespace rim
