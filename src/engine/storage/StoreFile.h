#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/storage/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

/// The file's content is wrong, as opposed to the disk refusing to serve it.
struct DamagedStore : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The disk refused a write, as opposed to the file's content being wrong.
struct RefusedWrite : std::runtime_error {
    RefusedWrite(const std::string& reason, KeyValueStore::WriteTrouble trouble)
        : std::runtime_error(reason), trouble(trouble) {}
    KeyValueStore::WriteTrouble trouble;
};

/// Why `error`, raised by writing a store, happened.
KeyValueStore::WriteTrouble TroubleOf(const std::exception& error);

/// One SQLite file of keys and values, each with a checksum. Every operation throws on failure.
class StoreFile {
public:
    enum class Access { ReadWrite, ReadOnly };

    /// Creates the file if it is missing. Read only, it needs no writable folder, reads the file as the last
    /// consolidation left it, and refuses every write.
    explicit StoreFile(const std::filesystem::path& path, Access access = Access::ReadWrite);

    /// Readies a new file for use.
    void Format();

    /// Checks the whole file on the way.
    KeyValueStore::Entries ReadAll();

    /// What a damaged file still holds: each entry that passes its checksum, as far as its table can be walked from
    /// either end. Never throws.
    KeyValueStore::Entries Salvage();

    /// Turns the stored entries from `before` into `after` in one transaction.
    void Write(const KeyValueStore::Entries& before, const KeyValueStore::Entries& after);

    /// Folds the write-ahead log in, so that the one file holds everything.
    void Consolidate();

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    void Put(const std::string& key, const KeyValueStore::Value& value);
    void Erase(const std::string& key);
    Statement Prepare(const char* sql);
    bool NextRow(const Statement& statement);
    void Execute(const char* sql);
    void Check(int result);

    std::filesystem::path path_;
    std::unique_ptr<sqlite3, Closer> database_;
};
