#pragma once

// A default SQLite file system for this process that watches every change SQLite makes to
// a file (a write, truncate, sync or delete) and passes it on to the real one.
namespace watching_vfs {

// With `killAtChange` > 0 the process kills itself with SIGKILL just before that change
// (counting from 1), every change before it having fully happened, as after a real crash
// at that point. Meant for a forked child.
void install(int killAtChange = 0);
// Puts the real file system back as the default; files opened before stay watched.
void uninstall();

// Syncs asked for since install().
int syncCount();
// Waits for another connection's lock since install() (SQLite sleeps between its tries).
int sleepCount();

}  // namespace watching_vfs
