/*
 * Puts a counting write into SQLite's default VFS. The state is static because SQLite takes a
 * plain function pointer. With `write` 2, calls 0 and 1 reach the disk and call 2 is struck.
 */
#include "support/FaultyDisk.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {

void Intercept(sqlite3_syscall_ptr call) {
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    for (const char* name : {"pwrite", "pwrite64"}) system->xSetSystemCall(system, name, call);
}

}  // namespace

FaultyDisk::FaultyDisk(Fault kind, int write) {
    fault = kind;
    faultyWrite = write;
    writes = 0;
    Intercept(reinterpret_cast<sqlite3_syscall_ptr>(&Write));
}

// A null call restores SQLite's own default.
FaultyDisk::~FaultyDisk() { Intercept(nullptr); }

ssize_t FaultyDisk::Write(int file, const void* bytes, size_t count, off_t offset) {
    const int write = writes++;
    if (write < faultyWrite || (write > faultyWrite && fault == Fault::FailOnce)) {
        return pwrite(file, bytes, count, offset);
    }
    // Half the bytes land before the process dies, which leaves a torn write behind.
    if (fault == Fault::Kill && pwrite(file, bytes, count / 2, offset) >= 0) raise(SIGKILL);
    errno = ENOSPC;
    return -1;
}
