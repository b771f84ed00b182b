/*
 * Opens a SQLite file directly, runs statements on it and returns query results as plain text that
 * a test can compare with a string. The handle belongs to the object, and copying is disabled so
 * that it is closed just once.
 */
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>

// A raw connection for building files by hand and looking into the store's file.
class RawDb {
public:
    explicit RawDb(const std::filesystem::path& path) { sqlite3_open(path.c_str(), &db_); }
    ~RawDb() { sqlite3_close_v2(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    bool exec(const std::string& sql) {
        return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    // Each row's columns joined by '|', rows joined by '\n'.
    std::string query(const std::string& sql) {
        std::string out;
        sqlite3_stmt* stmt = nullptr;
        // A failed prepare leaves stmt null, so there is nothing to finalize on this path.
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            return "error: " + std::string(sqlite3_errmsg(db_));
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            if (!out.empty()) out += '\n';
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                if (c) out += '|';
                const unsigned char* text = sqlite3_column_text(stmt, c);
                // An SQL NULL arrives as a null pointer, which must not be appended to a string;
                // an empty text stays empty.
                out += text ? reinterpret_cast<const char*>(text) : "NULL";
            }
        }
        sqlite3_finalize(stmt);
        return out;
    }

private:
    sqlite3* db_ = nullptr;
};
