#pragma once

#include <filesystem>

/// Keeps other processes out of a folder for as long as it lives. The system lets go of it when a process is killed.
class FolderLock {
public:
    /// Creates the folder if need be. Throws, in words fit for the player, if it cannot or if another holds the lock.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};
