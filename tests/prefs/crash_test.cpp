#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/prefs/sqlite_prefs_store.h"
#include "temp_folder.h"
#include "watching_vfs.h"

namespace rim {
namespace {

// What the writer puts under write number `i` of run `run`: mixed types, a text long
// enough to span several pages so a torn write would show, and a key overwritten
// throughout.
struct Write {
    std::string key;
    PrefsValue value;
};

Write writeFor(int run, int i) {
    std::string key = "run" + std::to_string(run) + "/" + std::to_string(i);
    switch (i % 4) {
        case 0:
            return {key, int32_t(run * 1000 + i)};
        case 1:
            return {key, float(run) + float(i) / 7.0f};
        case 2:
            return {key, std::string(9000 + i, char('a' + (run + i) % 26))};
        default:
            return {"counter", int32_t(run * 1000 + i)};
    }
}

bool apply(PrefsStore& store, const Write& w) {
    if (auto* i = std::get_if<int32_t>(&w.value)) return store.setInt(w.key, *i);
    if (auto* f = std::get_if<float>(&w.value)) return store.setFloat(w.key, *f);
    return store.setString(w.key, std::get<std::string>(w.value));
}

bool holds(const PrefsStore& store, const Write& w) {
    if (auto* i = std::get_if<int32_t>(&w.value)) return store.getInt(w.key, ~*i) == *i;
    if (auto* f = std::get_if<float>(&w.value)) return store.getFloat(w.key, -1.0f) == *f;
    return store.getString(w.key) == std::get<std::string>(w.value);
}

// The child: writes (until killed, or `maxWrites` writes, then closes the store),
// reporting each write once the store has returned. `killAt` > 0 makes it die at that
// file change instead of by the parent's signal.
[[noreturn]] void writeUntilKilled(const std::filesystem::path& file, int run, int ackFd,
                                   int maxWrites, int killAt) {
    if (killAt > 0) watching_vfs::install(killAt);
    {
        SqlitePrefsStore store(file);
        if (!store.persistent()) _exit(2);
        for (int i = 0; i < maxWrites; ++i) {
            if (!apply(store, writeFor(run, i))) _exit(3);
            if (write(ackFd, &i, sizeof i) != sizeof i) _exit(4);
        }
    }
    _exit(0);
}

struct RunResult {
    bool killed = false;
    std::vector<int> acked;
};

struct ChildPlan {
    int killAfterAcks = -1;  // the parent kills it after this many reports (0: at once)
    int killAtChange = 0;    // or it dies at this file change
    int maxWrites = 100000;
};

// Runs one writer and collects every report it made before it died.
RunResult runChild(const std::filesystem::path& file, int run, const ChildPlan& plan) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        writeUntilKilled(file, run, fds[1], plan.maxWrites, plan.killAtChange);
    }
    close(fds[1]);
    RunResult result;
    int i;
    if (plan.killAfterAcks == 0) kill(pid, SIGKILL);
    while (read(fds[0], &i, sizeof i) == sizeof i) {
        result.acked.push_back(i);
        if (static_cast<int>(result.acked.size()) == plan.killAfterAcks) kill(pid, SIGKILL);
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!result.killed && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
        ADD_FAILURE() << "writer failed with status " << status;
    return result;
}

struct Tally {
    int kills = 0;
    int acked = 0;
    int losses = 0;
    int unreadable = 0;
    int landedUnreported = 0;  // the write in flight at the kill was found saved
};

// Checks one run's reported writes and the write after them, which may or may not have
// landed but must be whole if it did.
void check(const PrefsStore& store, int run, const std::vector<int>& acked, Tally& tally) {
    int lastCounter = -1;
    for (int i : acked) {
        Write w = writeFor(run, i);
        if (w.key == "counter") {
            lastCounter = std::get<int32_t>(w.value);
        } else if (!holds(store, w)) {
            ++tally.losses;
        }
    }
    // The counter only moves forward; it may be one write ahead of the last report.
    if (lastCounter >= 0 && store.getInt("counter", -1) < lastCounter) ++tally.losses;
    Write next = writeFor(run, static_cast<int>(acked.size()));
    if (next.key != "counter" && store.hasKey(next.key)) {
        ++tally.landedUnreported;
        if (!holds(store, next)) ++tally.losses;
    }
}

void report(const char* name, const Tally& t) {
    ::testing::Test::RecordProperty(std::string(name) + "_kills", t.kills);
    ::testing::Test::RecordProperty(std::string(name) + "_acknowledged_writes", t.acked);
    ::testing::Test::RecordProperty(std::string(name) + "_losses", t.losses);
    std::printf(
        "%s: %d kills, %d acknowledged writes, %d lost, %d failed reopens, "
        "%d in-flight writes found saved\n",
        name, t.kills, t.acked, t.losses, t.unreadable, t.landedUnreported);
}

TEST(PrefsCrash, KilledWriterLosesNoAcknowledgedWrite) {
    constexpr int kRuns = 200;
    TempFolder dir;
    const auto file = dir / "prefs.db";
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> killAfter(0, 24);
    Tally tally;
    std::vector<std::vector<int>> history;

    for (int run = 0; run < kRuns; ++run) {
        RunResult result = runChild(file, run, {.killAfterAcks = killAfter(random)});
        tally.kills += result.killed;
        tally.acked += static_cast<int>(result.acked.size());
        history.push_back(result.acked);

        LogCapture log;
        SqlitePrefsStore store(file);
        if (!store.persistent() || !log.lines().empty()) {
            ++tally.unreadable;
            ADD_FAILURE() << "run " << run << ": " << log.joined();
            break;
        }
        check(store, run, result.acked, tally);
        // Drop the long texts once checked, so the file and each check stay small.
        for (int i : result.acked)
            if (i % 4 == 2) store.deleteKey(writeFor(run, i).key);
    }

    // Nothing checked earlier was lost by later runs or their recoveries.
    SqlitePrefsStore store(dir / "prefs.db");
    for (int run = 0; run < static_cast<int>(history.size()); ++run)
        for (int i : history[run]) {
            Write w = writeFor(run, i);
            if (w.key != "counter" && i % 4 != 2 && !holds(store, w)) ++tally.losses;
        }

    report("crash", tally);
    EXPECT_EQ(tally.kills, kRuns);
    EXPECT_EQ(tally.losses, 0);
    EXPECT_EQ(tally.unreadable, 0);
}

// A kill at each file change in turn: while the file is created or opened, during
// writes, and while the store closes and folds its log back into the file.
void killAtEveryChange(bool existingFile) {
    TempFolder dir;
    const auto seed = dir / "seed.db";
    if (existingFile) {
        SqlitePrefsStore store(seed);
        for (int i = 0; i < 20; ++i) store.setInt("seed" + std::to_string(i), i);
    }
    Tally tally;
    bool finished = false;
    for (int change = 1; change <= 400 && !finished; ++change) {
        const auto file = dir / ("prefs" + std::to_string(change) + ".db");
        if (existingFile) std::filesystem::copy_file(seed, file);
        RunResult result = runChild(file, 0, {.killAtChange = change, .maxWrites = 6});
        finished = !result.killed;
        tally.kills += result.killed;
        tally.acked += static_cast<int>(result.acked.size());

        LogCapture log;
        SqlitePrefsStore store(file);
        if (!store.persistent() || !log.lines().empty()) {
            ++tally.unreadable;
            ADD_FAILURE() << "kill at change " << change << ": " << log.joined();
        }
        check(store, 0, result.acked, tally);
        for (int i = 0; existingFile && i < 20; ++i)
            if (store.getInt("seed" + std::to_string(i), -1) != i) ++tally.losses;
        EXPECT_TRUE(store.setInt("after", 1));
    }
    report(existingFile ? "every_change_existing" : "every_change_new", tally);
    EXPECT_TRUE(finished) << "the writer never got to the end";
    EXPECT_GT(tally.kills, 20);
    EXPECT_EQ(tally.losses, 0);
    EXPECT_EQ(tally.unreadable, 0);
}

TEST(PrefsCrash, KillAtEveryFileChangeOfANewFile) {
    killAtEveryChange(false);
}
TEST(PrefsCrash, KillAtEveryFileChangeOfAnExistingFile) {
    killAtEveryChange(true);
}

}  // namespace
}  // namespace rim
