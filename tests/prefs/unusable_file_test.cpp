// A file the store cannot use is no damage: it stays exactly as it was, the error names
// the file and the cause, and the run goes on in memory. And a file another program holds
// locked never makes a write wait.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/log.h"
#include "platform/core/prefs/sqlite_prefs_store.h"
#include "sqlite_test_db.h"
#include "temp_folder.h"
#include "watching_vfs.h"

namespace rim {
namespace {

namespace fs = std::filesystem;

class UnusablePrefsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        {
            SqlitePrefsStore store(file);
            store.setFloat("Money", 250.0f);
            store.setInt("_currentLeveIndex", 7);
        }
        original = readBytes(file);
    }

    // Nothing moved aside, nothing rewritten.
    void expectUntouched() {
        EXPECT_TRUE(readBytes(file) == original) << "the file was changed";
        for (const auto& entry : fs::directory_iterator(file.parent_path()))
            EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos)
                << entry.path();
    }

    TempFolder dir;
    fs::path file = dir / "prefs.db";
    std::string original;
};

// A path longer than SQLite takes: the file exists and the system opens it, but SQLite
// refuses it before reading a byte.
TEST_F(UnusablePrefsFileTest, AFileThatCannotBeOpenedIsLeftAloneAndReported) {
    fs::path deep = dir.path();
    for (int i = 0; i < 3; ++i) deep /= std::string(200, char('a' + i));
    fs::create_directories(deep);
    fs::path through = deep / "prefs.db";
    fs::rename(file, through);
    file = through;
    ASSERT_GT(through.string().size(), 600u);

    LogCapture log;
    {
        SqlitePrefsStore store(through);
        EXPECT_FALSE(store.persistent());
        EXPECT_NE(store.problem().find("cannot be opened"), std::string::npos) << store.problem();
        EXPECT_EQ(log.errorCount(), 1u) << log.joined();
        EXPECT_EQ(log.count(LogLevel::Warning), 0u) << log.joined();
        EXPECT_TRUE(log.contains(through.string())) << log.joined();
        EXPECT_TRUE(log.contains("in memory")) << log.joined();
        PrefsHealth h = store.health();
        EXPECT_FALSE(h.saving());
        EXPECT_EQ(h.problem, store.problem());
        // The run goes on with values in memory; none reach the file.
        EXPECT_TRUE(store.setFloat("Money", 0.0f));
        EXPECT_EQ(store.getFloat("Money", -1.0f), 0.0f);
    }
    expectUntouched();
    fs::rename(file, dir / "back.db");
    EXPECT_EQ(RawDb(dir / "back.db").query("SELECT value FROM prefs WHERE key = 'Money'"), "250.0");
}

TEST_F(UnusablePrefsFileTest, AnUnreadableFileIsLeftAloneAndReported) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    ASSERT_EQ(chmod(file.c_str(), 0), 0);
    LogCapture log;
    {
        SqlitePrefsStore store(file);
        EXPECT_FALSE(store.persistent());
        EXPECT_TRUE(log.contains("Permission denied")) << log.joined();
    }
    chmod(file.c_str(), 0600);
    expectUntouched();
}

TEST_F(UnusablePrefsFileTest, AReadOnlyFileIsLeftAloneAndReported) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes every file";
    ASSERT_EQ(chmod(file.c_str(), 0400), 0);
    LogCapture log;
    {
        SqlitePrefsStore store(file);
        EXPECT_FALSE(store.persistent());
        EXPECT_NE(store.problem().find("read-only"), std::string::npos) << store.problem();
    }
    chmod(file.c_str(), 0600);
    expectUntouched();
}

// Another program took the file for itself (exclusive locking mode keeps even readers
// out). Opening waits a little, then gives up and says so.
TEST_F(UnusablePrefsFileTest, AnExclusivelyLockedFileIsLeftAloneAndReported) {
    RawDb other(file);
    ASSERT_TRUE(other.exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE"));
    LogCapture log;
    {
        SqlitePrefsStore store(file);
        EXPECT_FALSE(store.persistent());
        EXPECT_NE(store.problem().find("locked"), std::string::npos) << store.problem();
        EXPECT_TRUE(log.contains(file.string())) << log.joined();
    }
    other.exec("ROLLBACK");
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(fs::file_size(file), original.size());
}

class LockedPrefsFileTest : public ::testing::Test {
protected:
    LogCapture log;
    TempFolder dir;
    fs::path file = dir / "prefs.db";
};

// The write lock of another program: writes are held back at once, without a single wait,
// reads give what the game wrote, and everything lands once the lock is gone.
TEST_F(LockedPrefsFileTest, WritesUnderAnotherProgramsLockNeverWaitAndLandLater) {
    watching_vfs::install();
    {
        SqlitePrefsStore store(file);
        ASSERT_TRUE(store.setFloat("Money", 100.0f));
        ASSERT_TRUE(store.setInt("gone", 1));
        {
            RawDb other(file);
            ASSERT_TRUE(other.exec("BEGIN IMMEDIATE; UPDATE prefs SET value = 5 WHERE key = 'x'"));
            // A run's worth of frames, each saving something.
            for (int frame = 0; frame < 300; ++frame) {
                EXPECT_TRUE(store.setFloat("Money", 100.0f + float(frame)));
                store.retryPendingWrites();
            }
            EXPECT_TRUE(store.setInt("_currentLeveIndex", 4));
            EXPECT_TRUE(store.deleteKey("gone"));
            EXPECT_EQ(watching_vfs::sleepCount(), 0) << "a write waited for the lock";
            EXPECT_EQ(store.pendingWrites(), 3u);
            PrefsHealth h = store.health();
            EXPECT_TRUE(h.persistent);
            EXPECT_FALSE(h.saving());
            EXPECT_NE(h.problem.find("locked"), std::string::npos) << h.problem;
            EXPECT_EQ(store.getFloat("Money"), 399.0f);
            EXPECT_EQ(store.getInt("_currentLeveIndex"), 4);
            EXPECT_FALSE(store.hasKey("gone"));
            EXPECT_EQ(store.keys().size(), 2u);
            EXPECT_EQ(log.count(LogLevel::Warning), 1u) << log.joined();
            EXPECT_TRUE(log.contains("locked by another program")) << log.joined();
            other.exec("ROLLBACK");
        }
        store.retryPendingWrites();
        EXPECT_EQ(store.pendingWrites(), 0u);
        EXPECT_TRUE(store.health().saving());
    }
    watching_vfs::uninstall();
    SqlitePrefsStore reopened(file);
    EXPECT_EQ(reopened.getFloat("Money"), 399.0f);
    EXPECT_EQ(reopened.getInt("_currentLeveIndex"), 4);
    EXPECT_FALSE(reopened.hasKey("gone"));
    EXPECT_EQ(log.errorCount(), 0u) << log.joined();
}

// Held-back writes still waiting when the store closes get one last, patient try.
TEST_F(LockedPrefsFileTest, HeldBackWritesAreWrittenWhenTheStoreCloses) {
    RawDb other(file);
    {
        SqlitePrefsStore store(file);
        ASSERT_TRUE(other.exec("BEGIN IMMEDIATE; DELETE FROM prefs"));
        store.setInt("SmashPower", 12);
        store.deleteAll();
        store.setInt("kept", 3);
        EXPECT_EQ(store.keys().size(), 1u);
        other.exec("ROLLBACK");
    }
    EXPECT_EQ(other.query("SELECT key, value FROM prefs"), "kept|3");
}

}  // namespace
}  // namespace rim
