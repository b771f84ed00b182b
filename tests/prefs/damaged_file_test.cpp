/*
 * Puts a damaged or foreign file where the store expects its own, opens a SqlitePrefsStore on it,
 * and checks that the file is moved aside unchanged and a working store takes its place. The table
 * of damage cases feeds one parameterised test; a second fixture covers empty files, a directory
 * in the file's place, leftover journals and repeated damage. The warning comes while the store is
 * being opened, so a LogCapture has to exist before the store does. Stores sit in inner scopes
 * where a test needs the file closed before it opens it again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/core/log.h"
#include "platform/core/prefs/sqlite_prefs_store.h"
#include "sqlite_test_db.h"
#include "temp_folder.h"

namespace rim {
namespace {

namespace fs = std::filesystem;

// A store file with enough rows to span many pages.
void writeFullStore(const fs::path& file) {
    // The store closes on return, so callers can cut or overwrite a file that no connection holds.
    // The 300 values of 200 bytes come to 60000 bytes, at least 15 pages of 4096.
    SqlitePrefsStore store(file);
    for (int i = 0; i < 300; ++i)
        store.setString("key" + std::to_string(i), std::string(200, char('a' + i % 26)));
}

std::string garbage(size_t size) {
    std::string bytes(size, '\0');
    // A fixed seed gives the same bytes in every run. It must not be zero, because shifts and xors
    // of zero stay zero.
    uint32_t x = 2463534242u;
    for (char& c : bytes) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        c = static_cast<char>(x);
    }
    return bytes;
}

// Works out what writeFullStore put under a key, so salvaged rows can be checked without keeping a
// copy. "key27" gives 27, and 27 % 26 = 1, so 200 times 'b'. The key must be three characters
// followed by a number, or stoi throws.
std::string fullStoreValue(const std::string& key) {
    int i = std::stoi(key.substr(3));
    return std::string(200, char('a' + i % 26));
}

struct DamageCase {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* reason;     // a fragment of the logged warning
    bool salvages = false;  // rows of writeFullStore still read from it
};

const DamageCase kDamage[] = {
    {"GarbageBytes", [](const fs::path& f) { writeBytes(f, garbage(8192)); },
     "not an SQLite database"},
    {"ShortText", [](const fs::path& f) { writeBytes(f, "Money=100\n"); },
     "not an SQLite database"},
    {"TruncatedDatabase",
     [](const fs::path& f) {
         writeFullStore(f);
         // The first half keeps the header, so the file still passes for a database, but pages it
         // refers to are gone.
         fs::resize_file(f, fs::file_size(f) / 2);
     },
     "malformed"},
    {"OverwrittenPage",
     [](const fs::path& f) {
         writeFullStore(f);
         std::string bytes = readBytes(f);
         // Overwrites bytes 12288 to 16383, one page of 4096. Such a page has room for at most 20
         // values of 200 bytes, so most rows survive elsewhere. The file must be at least 16384
         // bytes long for these indexes to be valid.
         for (size_t i = 4096 * 3; i < 4096 * 4; ++i) bytes[i] = '\x55';
         writeBytes(f, bytes);
     },
     "integrity check failed", true},
    {"HeaderOnly",
     [](const fs::path& f) {
         writeFullStore(f);
         // An SQLite header takes 100 bytes. Fifty keep the identifying text at its start but not
         // the whole header.
         fs::resize_file(f, 50);
     },
     "malformed"},
    {"ForeignSchema",
     [](const fs::path& f) {
         RawDb raw(f);
         raw.exec(
             "CREATE TABLE scores(name TEXT, points INTEGER);"
             "INSERT INTO scores VALUES('ann', 10)");
     },
     "unexpected schema"},
    {"AnotherProgramsPrefsTable",
     [](const fs::path& f) {
         RawDb raw(f);
         raw.exec(
             "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
             "INSERT INTO prefs VALUES('Money', 5)");
     },
     "table \"prefs\""},
    {"NewerSchemaVersion",
     [](const fs::path& f) {
         { SqlitePrefsStore store(f); }
         // The store above has already closed, leaving a proper schema, so the version number is
         // the only thing out of place.
         RawDb raw(f);
         raw.exec("PRAGMA user_version = 2");
     },
     "version 2"},
};

// GoogleTest finds this by argument type and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

class DamagedPrefsFileTest : public ::testing::TestWithParam<DamageCase> {
protected:
    TempFolder dir;
    // Has to be declared after dir, since members are initialised in order of declaration.
    fs::path file = dir / "prefs.db";
};

std::vector<fs::path> asideFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("prefs.db.damaged-"))
            found.push_back(entry.path());
    // Directory iteration has no fixed order; sorting lets tests pick files by index.
    std::sort(found.begin(), found.end());
    return found;
}

TEST_P(DamagedPrefsFileTest, IsMovedAsideUntouchedAndANewStoreStartsWithWhatStillReads) {
    GetParam().make(file);
    // Read after the damage and before the store opens, as the reference for the byte comparison
    // below.
    const std::string original = readBytes(file);
    {
        LogCapture log;
        SqlitePrefsStore store(file);
        ASSERT_EQ(log.count(LogLevel::Warning), 1u) << log.joined();
        EXPECT_EQ(log.errorCount(), 0u) << log.joined();
        EXPECT_TRUE(log.contains(file.string())) << log.joined();
        EXPECT_TRUE(log.contains(GetParam().reason)) << log.joined();
        EXPECT_TRUE(store.persistent());
        std::vector<PrefsEntry> kept = store.keys();
        if (GetParam().salvages) {
            // Some rows must be lost, but fewer than 50 of the 300, and each one kept must have
            // its exact value.
            EXPECT_GT(kept.size(), 250u) << log.joined();
            EXPECT_LT(kept.size(), 300u) << log.joined();
            for (const PrefsEntry& e : kept) EXPECT_EQ(e.valueText, fullStoreValue(e.key));
            EXPECT_TRUE(log.contains("could still be read")) << log.joined();
        } else {
            EXPECT_TRUE(kept.empty());
        }
        // Goes into the new store and is read back after this block closes it.
        store.setInt("Money", 1);

        auto aside = asideFiles(dir.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(log.contains(aside[0].string())) << log.joined();
        EXPECT_EQ(readBytes(aside[0]), original);
    }
    // The second opening must find a healthy file: the value is there and nothing is logged.
    LogCapture log;
    EXPECT_EQ(SqlitePrefsStore(file).getInt("Money"), 1);
    EXPECT_TRUE(log.lines().empty()) << log.joined();
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedPrefsFileTest, ::testing::ValuesIn(kDamage),
                         [](const auto& info) { return std::string(info.param.name); });

class PrefsFileRecoveryTest : public ::testing::Test {
protected:
    LogCapture log;
    TempFolder dir;
    fs::path file = dir / "prefs.db";
};

TEST_F(PrefsFileRecoveryTest, AnEmptyFileIsANewStoreNotDamage) {
    writeBytes(file, "");
    SqlitePrefsStore store(file);
    EXPECT_TRUE(store.persistent());
    EXPECT_TRUE(store.setInt("a", 1));
    EXPECT_TRUE(log.lines().empty()) << log.joined();
}

TEST_F(PrefsFileRecoveryTest, SomethingThatCannotBeOpenedIsMovedAside) {
    // A directory exists under the name but cannot be opened as a database. It can still be
    // renamed, with its contents.
    fs::create_directory(file);
    writeBytes(file / "inside", "kept");
    SqlitePrefsStore store(file);
    EXPECT_EQ(log.count(LogLevel::Warning), 1u) << log.joined();
    EXPECT_TRUE(log.contains(file.string())) << log.joined();
    EXPECT_TRUE(store.persistent());
    EXPECT_TRUE(store.setInt("a", 1));
    auto aside = asideFiles(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readBytes(aside[0] / "inside"), "kept");
}

TEST_F(PrefsFileRecoveryTest, JournalFilesGoAlongWithTheDamagedFile) {
    writeBytes(file, garbage(4096));
    // SQLite finds these by the database's name, so left behind they could be taken for the new
    // store's own.
    writeBytes(dir / "prefs.db-wal", "wal bytes");
    writeBytes(dir / "prefs.db-journal", "journal bytes");
    SqlitePrefsStore store(file);
    auto aside = asideFiles(dir.path());
    ASSERT_EQ(aside.size(), 3u) << log.joined();
    EXPECT_EQ(readBytes(aside[1].string()), "journal bytes");
    EXPECT_EQ(readBytes(aside[2].string()), "wal bytes");
    EXPECT_TRUE(store.setInt("a", 1));
}

TEST_F(PrefsFileRecoveryTest, RepeatedDamageKeepsEveryDamagedFile) {
    for (int round = 0; round < 3; ++round) {
        // Replaces the healthy store left by the round before. The rounds follow each other
        // quickly, so the names given to the moved files must differ even then.
        writeBytes(file, "damage " + std::to_string(round) + garbage(600));
        SqlitePrefsStore store(file);
        EXPECT_TRUE(store.persistent());
    }
    auto aside = asideFiles(dir.path());
    ASSERT_EQ(aside.size(), 3u) << log.joined();
    std::vector<std::string> firstBytes;
    // "damage " and one digit make 8 bytes, enough to tell the rounds apart. Sorting them avoids
    // relying on file names following the order of the rounds.
    for (const auto& path : aside) firstBytes.push_back(readBytes(path).substr(0, 8));
    std::sort(firstBytes.begin(), firstBytes.end());
    EXPECT_EQ(firstBytes, (std::vector<std::string>{"damage 0", "damage 1", "damage 2"}));
}

}  // namespace
}  // namespace rim
