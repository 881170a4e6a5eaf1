#pragma once

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

/// Work that is done on a few threads of its own before it is needed, such as reading the pictures of a frame, so
/// that a frame that needs several waits for the slowest rather than for each in turn. Each piece holds its result
/// until collected, and results that pile up cost memory, so only a few megabytes' worth are made ahead at a time.
/// A small piece may pass a large one that waits for room, but not for long, so that the large one is not held back.
namespace WorkAhead {

/// The threads that do the pieces.
constexpr int kThreads = 3;

class Piece {
public:
    Piece(std::function<void()> work, size_t bytes) : work_(std::move(work)), bytes_(bytes) {}
    Piece(const Piece&) = delete;
    Piece& operator=(const Piece&) = delete;
    /// One done and never collected frees its place.
    ~Piece();

    bool IsDone() const;
    /// A thread has taken it, or it was done where it was waited for.
    bool HasBegun() const;
    /// Does the work here if no thread has begun it, else waits for it; rethrows what it threw. Frees its place.
    void Collect();
    /// The same, but a piece that a thread did still counts until it is collected or dropped: for a result that
    /// is used a while before it is let go.
    void Wait();

private:
    friend class Crew;
    enum class Stage { Waiting, Working, Done, Collected };

    /// On the calling thread; false if another has taken it.
    bool Claim();
    void Do();
    void Finish(bool letsGo);

    friend void Holds(size_t bytes);

    std::function<void()> work_;
    size_t bytes_;
    std::chrono::steady_clock::time_point queued_ = std::chrono::steady_clock::now();
    Stage stage_ = Stage::Waiting;
    std::exception_ptr failure_;
    mutable std::mutex mutex_;
    std::condition_variable done_;
};

/// Queues `work`, which makes a result of about `bytes`; Collect it before using that.
std::shared_ptr<Piece> Start(std::function<void()> work, size_t bytes);

/// Called from a piece's work on one of the threads: from now on it counts `bytes`, fewer than it said at its start
/// (a result that ends smaller than what making it took). Does nothing elsewhere.
void Holds(size_t bytes);

}  // namespace WorkAhead
