#pragma once

#include <filesystem>
#include <optional>

#include "engine/storage/FolderLock.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/StoreFile.h"
#include "engine/storage/StoreWriter.h"

/// The key-value store as store.db in a folder. Killed at any moment, it reopens with the last flush or the one
/// before. A spare copy is made on opening and on closing; a damaged file is renamed, never deleted, and the spare
/// takes its place. With no sound spare, the entries that the damaged files still hold do. The writes are made on a
/// thread of their own.
class DiskStore : public KeyValueStore {
public:
    /// Throws, in words fit for the player, if the folder cannot be used or another process is using it.
    explicit DiskStore(const std::filesystem::path& folder);
    ~DiskStore() override;

    bool Settle() override;
    WriteHealth Health() const override;
    /// The spare as the last opening or closing left it.
    Entries Older() const override { return older_; }

protected:
    bool Persist(const Entries& entries) override;

private:
    void OpenOrRestore();
    /// Mends a log whose header would make SQLite pass over the writes behind it, after keeping a copy of both files
    /// aside; a log that cannot be mended leaves the file as its last consolidation left it, and the player is told.
    void MendLog();
    void Open();
    /// `salvaged` is what a damaged store.db still holds, which wins over what a damaged spare still holds. None
    /// when there was nothing to restore.
    Recovery RestoreSpare(Entries salvaged);
    Entries ReadSpare() const;
    void UpdateSpare(const Entries& stored);

    FolderLock lock_;
    std::filesystem::path path_;
    std::filesystem::path sparePath_;
    Entries older_;
    std::optional<StoreFile> file_;
    std::optional<StoreWriter> writer_;
};
