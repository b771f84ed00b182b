#include "platform/core/prefs/prefs_row.h"

#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace rim {

// The table's check admits only these shapes; anything else reads as absent.
std::optional<PrefsValue> decodePrefsRow(const SqliteStatement& row, int typeColumn,
                                         int valueColumn) {
    int storage = row.columnType(valueColumn);
    switch (static_cast<PrefsType>(row.columnInt(typeColumn))) {
        case PrefsType::Int:
            if (storage == SQLITE_INTEGER) {
                int64_t value = row.columnInt(valueColumn);
                if (value >= std::numeric_limits<int32_t>::min() &&
                    value <= std::numeric_limits<int32_t>::max())
                    return static_cast<int32_t>(value);
            }
            break;
        case PrefsType::Float:
            if (storage == SQLITE_FLOAT) return static_cast<float>(row.columnDouble(valueColumn));
            if (storage == SQLITE_BLOB && row.columnBlob(valueColumn).size() == sizeof(float)) {
                float value;
                std::memcpy(&value, row.columnBlob(valueColumn).data(), sizeof value);
                return value;
            }
            break;
        case PrefsType::Text:
            if (storage == SQLITE_TEXT) return std::string(row.columnText(valueColumn));
            break;
    }
    return std::nullopt;
}

// A double holds every float exactly, so REAL round-trips; SQLite turns NaN into NULL,
// so a NaN keeps its exact bits as a four-byte blob instead.
void bindPrefsValue(SqliteStatement& statement, int index, const PrefsValue& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) {
        statement.bindInt(index, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        if (std::isnan(*f))
            statement.bindBlob(index, f, sizeof *f);
        else
            statement.bindDouble(index, *f);
    } else {
        statement.bindText(index, std::get<std::string>(value));
    }
}

}  // namespace rim
