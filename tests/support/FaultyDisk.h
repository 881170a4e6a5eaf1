#pragma once

#include <sys/types.h>

/// Stands between the store's files and the disk, and goes wrong from one chosen write on, for as long as it lives.
struct FaultyDisk {
    enum class Fault { Kill, FailOnce, StayFull };

    static inline Fault fault;
    static inline int faultyWrite;
    static inline int writes;

    FaultyDisk(Fault kind, int write);
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    static bool HasStruck() { return writes > faultyWrite; }

private:
    static ssize_t Write(int file, const void* bytes, size_t count, off_t offset);
};
