#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/StoreFile.h"

/// Writes a store file on a thread of its own, so that a flush costs the frame no more than a copy of the values.
/// A hand-over replaces one that still waits, and each write is one transaction, so the file only ever goes from one
/// whole flush to a later one. What fails to be written waits for the next hand-over or for the end.
class StoreWriter {
public:
    /// `file` holds `stored` and must outlive the writer.
    StoreWriter(StoreFile& file, KeyValueStore::Entries stored);
    /// Makes a last attempt at what still waits.
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    void Hand(KeyValueStore::Entries entries);
    /// Waits until what was handed over has been written or has failed. False if it failed.
    bool Settle();
    KeyValueStore::WriteHealth Health() const;
    /// Makes the last attempt, ends the thread and gives what the file holds.
    KeyValueStore::Entries Stop();

private:
    void Run();
    bool IsIdle() const { return !isDue_ && !isWriting_; }
    void Write(std::unique_lock<std::mutex>& lock);
    void Record(KeyValueStore::WriteTrouble trouble);

    StoreFile& file_;
    KeyValueStore::Entries stored_;
    mutable std::mutex mutex_;
    std::condition_variable due_;
    std::condition_variable settled_;
    std::optional<KeyValueStore::Entries> waiting_;
    bool isDue_ = false;
    bool isWriting_ = false;
    bool isStopping_ = false;
    KeyValueStore::WriteHealth health_;
    std::thread thread_;
};
