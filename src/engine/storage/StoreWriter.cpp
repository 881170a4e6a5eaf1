#include "engine/storage/StoreWriter.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

using Trouble = KeyValueStore::WriteTrouble;

StoreWriter::StoreWriter(StoreFile& file, KeyValueStore::Entries stored)
    : file_(file), stored_(std::move(stored)), thread_([this] { Run(); }) {}

StoreWriter::~StoreWriter() { Stop(); }

void StoreWriter::Hand(KeyValueStore::Entries entries) {
    const std::scoped_lock lock(mutex_);
    waiting_ = std::move(entries);
    isDue_ = true;
    due_.notify_one();
}

bool StoreWriter::Settle() {
    std::unique_lock lock(mutex_);
    settled_.wait(lock, [this] { return IsIdle(); });
    return !health_.isFailing;
}

KeyValueStore::WriteHealth StoreWriter::Health() const {
    const std::scoped_lock lock(mutex_);
    return health_;
}

KeyValueStore::Entries StoreWriter::Stop() {
    if (thread_.joinable()) {
        {
            const std::scoped_lock lock(mutex_);
            isStopping_ = true;
            due_.notify_one();
        }
        thread_.join();
    }
    return stored_;
}

void StoreWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        due_.wait(lock, [this] { return isDue_ || isStopping_; });
        if (isDue_) Write(lock);
        if (isStopping_ && !isDue_) break;
    }
    // What failed, before the stop or in the write that it came during, is tried once more.
    if (waiting_) Write(lock);
}

// Called with `lock` held; lets go of it for the disk work.
void StoreWriter::Write(std::unique_lock<std::mutex>& lock) {
    KeyValueStore::Entries entries = std::move(*waiting_);
    waiting_.reset();
    isDue_ = false;
    isWriting_ = true;
    lock.unlock();
    const bool hasChanges = entries != stored_;
    Trouble trouble = Trouble::None;
    try {
        if (hasChanges) file_.Write(stored_, entries);
    } catch (const std::exception& error) {
        trouble = TroubleOf(error);
        // Flushes come several times a second, so a spell of failures is logged once.
        if (!Health().isFailing) Log::Problem(Format("Nothing was saved: {}", error.what()));
    }
    lock.lock();
    if (trouble == Trouble::None) {
        stored_ = std::move(entries);
    } else if (!waiting_) {
        // What failed waits for the next hand-over or the end, unless a later one has taken its place.
        waiting_ = std::move(entries);
    }
    isWriting_ = false;
    // A write of nothing touches no disk, so it says nothing of how the disk is doing.
    if (hasChanges) Record(trouble);
    settled_.notify_all();
}

void StoreWriter::Record(Trouble trouble) {
    if (trouble == Trouble::None) {
        health_.isFailing = false;
        return;
    }
    if (!health_.isFailing) ++health_.failedSpells;
    health_.isFailing = true;
    health_.trouble = trouble;
}
