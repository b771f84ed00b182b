/*
 * Wraps the default SQLite VFS: install() copies it, swaps in its own open, delete and sleep, and
 * registers the copy as the default. Each file opened through it carries the real file's record
 * behind its own, and the k functions forward calls there, counting syncs and counting down to the
 * kill on the way. The state is plain globals without locking, shared by all connections.
 * install() and uninstall() must alternate, since a second install() would take the wrapper for
 * the real VFS.
 */
#include "watching_vfs.h"

#include <signal.h>
#include <sqlite3.h>

#include <cstring>

namespace {

sqlite3_vfs* realVfs = nullptr;
sqlite3_vfs watchingVfs;
sqlite3_io_methods watchingMethods;
int changesLeft = 0;
int syncs = 0;
int sleeps = 0;

// With changesLeft at 3, two changes pass and the third call kills the process before its change
// is made. Zero never kills. SIGKILL cannot be caught, so no destructor or SQLite cleanup runs.
void beforeChange() {
    if (changesLeft > 0 && --changesLeft == 0) raise(SIGKILL);
}

// Our file record with the real file's record right after it.
struct WatchedFile {
    // Must stay the first member: SQLite hands back a pointer to it, which is cast to WatchedFile.
    sqlite3_file base;
    // Points just past this struct, into the extra room that szOsFile makes SQLite allocate.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* real(sqlite3_file* f) {
    return reinterpret_cast<WatchedFile*>(f)->real();
}

int kClose(sqlite3_file* f) {
    return real(f)->pMethods->xClose(real(f));
}
int kRead(sqlite3_file* f, void* p, int n, sqlite3_int64 o) {
    return real(f)->pMethods->xRead(real(f), p, n, o);
}
int kWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
    beforeChange();
    return real(f)->pMethods->xWrite(real(f), p, n, o);
}
int kTruncate(sqlite3_file* f, sqlite3_int64 size) {
    beforeChange();
    return real(f)->pMethods->xTruncate(real(f), size);
}
int kSync(sqlite3_file* f, int flags) {
    beforeChange();
    // Counted before the real call, so a sync that fails counts as well.
    ++syncs;
    return real(f)->pMethods->xSync(real(f), flags);
}
int kFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return real(f)->pMethods->xFileSize(real(f), size);
}
int kLock(sqlite3_file* f, int l) {
    return real(f)->pMethods->xLock(real(f), l);
}
int kUnlock(sqlite3_file* f, int l) {
    return real(f)->pMethods->xUnlock(real(f), l);
}
int kCheckReservedLock(sqlite3_file* f, int* out) {
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int kFileControl(sqlite3_file* f, int op, void* arg) {
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int kSectorSize(sqlite3_file* f) {
    return real(f)->pMethods->xSectorSize(real(f));
}
int kDeviceCharacteristics(sqlite3_file* f) {
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
int kShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
}
int kShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void kShmBarrier(sqlite3_file* f) {
    real(f)->pMethods->xShmBarrier(real(f));
}
int kShmUnmap(sqlite3_file* f, int deleteFlag) {
    return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
}
int kFetch(sqlite3_file* f, sqlite3_int64 o, int n, void** out) {
    return real(f)->pMethods->xFetch(real(f), o, n, out);
}
int kUnfetch(sqlite3_file* f, sqlite3_int64 o, void* p) {
    return real(f)->pMethods->xUnfetch(real(f), o, p);
}

int kOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<WatchedFile*>(f);
    // SQLite calls xClose whenever pMethods is set, even after a failed open. It therefore starts
    // as null and is set only if the real open set its own, so that a close is passed on exactly
    // when the real file needs one.
    file->base.pMethods = nullptr;
    int rc = realVfs->xOpen(realVfs, name, file->real(), flags, outFlags);
    if (file->real()->pMethods) file->base.pMethods = &watchingMethods;
    return rc;
}

// SQLite sleeps only while it waits for another connection's lock.
int kSleep(sqlite3_vfs*, int microseconds) {
    ++sleeps;
    return realVfs->xSleep(realVfs, microseconds);
}

int kDelete(sqlite3_vfs*, const char* name, int syncDir) {
    beforeChange();
    return realVfs->xDelete(realVfs, name, syncDir);
}

}  // namespace

namespace watching_vfs {

void install(int killAtChange) {
    changesLeft = killAtChange;
    syncs = 0;
    sleeps = 0;
    realVfs = sqlite3_vfs_find(nullptr);
    // Entries not replaced below keep calling the real functions, and the copied pAppData gives
    // them the data they expect.
    watchingVfs = *realVfs;
    watchingVfs.zName = "watching";
    // SQLite allocates this many bytes per open file: our record first, then the real one.
    watchingVfs.szOsFile = static_cast<int>(sizeof(WatchedFile)) + realVfs->szOsFile;
    watchingVfs.xOpen = kOpen;
    watchingVfs.xDelete = kDelete;
    watchingVfs.xSleep = kSleep;
    std::memset(&watchingMethods, 0, sizeof watchingMethods);
    // The 3 is the version of the method table; from that version on SQLite may use xFetch and
    // xUnfetch.
    watchingMethods = {3,
                       kClose,
                       kRead,
                       kWrite,
                       kTruncate,
                       kSync,
                       kFileSize,
                       kLock,
                       kUnlock,
                       kCheckReservedLock,
                       kFileControl,
                       kSectorSize,
                       kDeviceCharacteristics,
                       kShmMap,
                       kShmLock,
                       kShmBarrier,
                       kShmUnmap,
                       kFetch,
                       kUnfetch};
    // The 1 makes it the default, so connections that name no VFS go through it.
    sqlite3_vfs_register(&watchingVfs, 1);
}

void uninstall() {
    sqlite3_vfs_unregister(&watchingVfs);
    // Registering a VFS again is allowed and only makes it the default once more.
    sqlite3_vfs_register(realVfs, 1);
}

int syncCount() {
    return syncs;
}

int sleepCount() {
    return sleeps;
}

}  // namespace watching_vfs
