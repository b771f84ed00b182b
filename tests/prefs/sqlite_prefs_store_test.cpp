/*
 * Tests what is particular to the SQLite store: values that outlive the object, the layout of the
 * file, syncing, changes by other connections and the fallback to memory. Most tests close a store
 * at the end of an inner block, then look at the same path through a second store or a raw
 * connection. The sync test instead counts disk syncs through a replacement SQLite file layer,
 * which has to be installed before the store opens.
 */
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <limits>

#include "platform/core/log.h"
#include "platform/core/prefs/sqlite_prefs_store.h"
#include "sqlite_test_db.h"
#include "temp_folder.h"
#include "watching_vfs.h"

namespace rim {
namespace {

class SqlitePrefsFileTest : public ::testing::Test {
protected:
    LogCapture log;
    TempFolder dir;
    std::filesystem::path file = dir / "prefs.db";
};

TEST_F(SqlitePrefsFileTest, ValuesSurviveReopeningTheFile) {
    // A NaN with the quiet bit, 0x00400000, clear. Converting it to double and back would
    // typically set that bit and give 0x7FE00001, so it shows whether the exact bits are kept.
    const float nan = std::bit_cast<float>(0x7FA00001u);
    {
        SqlitePrefsStore store(file);
        ASSERT_TRUE(store.persistent());
        store.setInt("_currentLeveIndex", 12);
        store.setFloat("Money", 0.1f);
        store.setFloat("odd", nan);
        store.setString("parametername", "it's; DROP TABLE prefs");
        store.setInt("gone", 1);
        store.deleteKey("gone");
        store.setString("retyped", "text first");
        // Changes the type of an existing key, so the reopened file must give 5 as an int and no
        // longer hold the text.
        store.setInt("retyped", 5);
    }
    SqlitePrefsStore store(file);
    EXPECT_EQ(store.getInt("_currentLeveIndex"), 12);
    EXPECT_EQ(std::bit_cast<uint32_t>(store.getFloat("Money")), std::bit_cast<uint32_t>(0.1f));
    EXPECT_EQ(std::bit_cast<uint32_t>(store.getFloat("odd")), 0x7FA00001u);
    EXPECT_EQ(store.getString("parametername"), "it's; DROP TABLE prefs");
    EXPECT_FALSE(store.hasKey("gone"));
    EXPECT_EQ(store.getInt("retyped"), 5);
    EXPECT_EQ(store.getString("retyped", "-"), "-");
    // Five keys remain of the six written, because "gone" was deleted and "retyped" counts once.
    EXPECT_EQ(store.keys().size(), 5u);
    EXPECT_TRUE(log.lines().empty()) << log.joined();
}

TEST_F(SqlitePrefsFileTest, DeleteAllSurvivesReopening) {
    {
        SqlitePrefsStore store(file);
        store.setInt("a", 1);
        store.deleteAll();
    }
    // The temporary store reads the file anew, so an emptying that took place in memory alone
    // would fail here.
    EXPECT_TRUE(SqlitePrefsStore(file).keys().empty());
}

// Other tools (and the player) may read the file: one row per key, with its type, and the
// value in its natural SQL type.
TEST_F(SqlitePrefsFileTest, FileHoldsOneTypedRowPerKeyInWriteAheadMode) {
    {
        SqlitePrefsStore store(file);
        store.setInt("i", 7);
        store.setInt("i", 8);
        store.setFloat("f", 2.5f);
        store.setString("t", "x");
    }
    RawDb raw(file);
    // Each line reads key, type number, SQL storage type, value. Key "i" was written twice but has
    // one row, with the later value 8.
    EXPECT_EQ(raw.query("SELECT key, type, typeof(value), value FROM prefs ORDER BY key"),
              "f|2|real|2.5\ni|1|integer|8\nt|3|text|x");
    // Write-ahead mode is recorded in the database file, so this separate connection reports it
    // too.
    EXPECT_EQ(raw.query("PRAGMA journal_mode"), "wal");
}

// A kill cannot show whether a write reached the disk itself, only the page cache: the
// sync before each change returns is what survives a power loss.
TEST_F(SqlitePrefsFileTest, EveryChangeIsSyncedBeforeItReturns) {
    // Must come before the store opens its file, because SQLite ties a connection to its file
    // layer at opening.
    watching_vfs::install();
    {
        SqlitePrefsStore store(file);
        // The order gives each step something to change: "a" exists when it is deleted, and "b" is
        // still there for `deleteAll`.
        const std::function<bool()> changes[] = {
            [&] { return store.setInt("a", 1); },      [&] { return store.setFloat("a", 2); },
            [&] { return store.setString("b", "x"); }, [&] { return store.deleteKey("a"); },
            [&] { return store.deleteAll(); },
        };
        for (size_t i = 0; i < std::size(changes); ++i) {
            // Taken anew for each change, so syncs from opening the store or from earlier changes
            // cannot satisfy the check.
            int before = watching_vfs::syncCount();
            EXPECT_TRUE(changes[i]());
            EXPECT_GT(watching_vfs::syncCount(), before) << "change " << i;
        }
    }
    // Runs after the inner block has closed the store, so no open connection still uses the layer
    // being removed.
    watching_vfs::uninstall();
}

TEST_F(SqlitePrefsFileTest, TheTableRefusesRowsThatCannotBeReadBack) {
    { SqlitePrefsStore store(file); }
    RawDb raw(file);
    EXPECT_FALSE(raw.exec("INSERT INTO prefs VALUES('a', 1, 'text')"));
    // 4294967296 is 2^32, an integer to SQL but too large for the 32-bit ints that the store
    // returns.
    EXPECT_FALSE(raw.exec("INSERT INTO prefs VALUES('a', 1, 4294967296)"));
    EXPECT_FALSE(raw.exec("INSERT INTO prefs VALUES('a', 3, 5)"));
    EXPECT_FALSE(raw.exec("INSERT INTO prefs VALUES('a', 9, 5)"));
    EXPECT_FALSE(raw.exec("INSERT INTO prefs VALUES('a', 1, NULL)"));
    // The same key with a valid pair goes in, so the refusals above came from the values and left
    // no row behind.
    EXPECT_TRUE(raw.exec("INSERT INTO prefs VALUES('a', 1, 5)"));
}

TEST_F(SqlitePrefsFileTest, ChangesFromAnotherConnectionAreSeen) {
    SqlitePrefsStore store(file);
    store.setInt("a", 1);
    {
        RawDb raw(file);
        ASSERT_TRUE(raw.exec("UPDATE prefs SET value = 2 WHERE key = 'a'"));
    }
    // The store stayed open throughout, so a value remembered from its own write would give 1
    // here.
    EXPECT_EQ(store.getInt("a"), 2);
}

TEST_F(SqlitePrefsFileTest, CreatesMissingFolders) {
    // Neither "a" nor "a/b" exists yet, so more than one level has to be created.
    std::filesystem::path nested = dir / "a/b/prefs.db";
    {
        SqlitePrefsStore store(nested);
        EXPECT_TRUE(store.persistent());
        store.setInt("x", 1);
    }
    EXPECT_EQ(SqlitePrefsStore(nested).getInt("x"), 1);
}

// A folder that cannot be created: the run goes on in memory and says so.
TEST_F(SqlitePrefsFileTest, UnwritableLocationFallsBackToMemoryWithAnError) {
    // A regular file stands where the parent folder should be. Unlike a permission, this stops
    // even a process running as root.
    writeBytes(dir / "plain-file", "x");
    std::filesystem::path impossible = dir / "plain-file/prefs.db";
    SqlitePrefsStore store(impossible);
    EXPECT_FALSE(store.persistent());
    EXPECT_EQ(log.errorCount(), 1u) << log.joined();
    EXPECT_TRUE(log.contains(impossible.string())) << log.joined();
    // Writes still report success in memory, so callers that care whether values will last must
    // ask `persistent()`.
    EXPECT_TRUE(store.setInt("a", 3));
    EXPECT_EQ(store.getInt("a"), 3);
    EXPECT_EQ(readBytes(dir / "plain-file"), "x");
}

}  // namespace
}  // namespace rim
