#include "engine/core/WorkAhead.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Memory.h"

namespace WorkAhead {
namespace {

/// The results of pieces in hand or done but not collected. A larger piece is still begun when none is.
constexpr size_t kMostBytesAhead = size_t{12} << 20;
/// How long smaller pieces may be begun before a waiting one that has no room; after that, none passes it.
constexpr auto kLongestPassed = std::chrono::milliseconds(250);
/// How long after the last piece has let go of what it made the threads hand the allocator's free pages back, so that
/// a burst of pictures read leaves no heap behind it and the frames that upload its copies are over by then.
constexpr auto kTrimAfter = std::chrono::milliseconds(500);

/// The piece whose work this thread is doing.
thread_local Piece* currentPiece = nullptr;

}  // namespace

class Crew;
/// Null once the crew has gone, at the program's end.
static std::atomic<Crew*> theCrew = nullptr;

/// The threads, and the pieces they have not yet begun.
class Crew {
public:
    Crew() {
        for (int i = 0; i < kThreads; ++i) threads_.emplace_back([this] { Work(); });
        theCrew = this;
    }
    ~Crew() {
        theCrew = nullptr;
        {
            const std::scoped_lock lock(mutex_);
            quitting_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    /// Held weakly: a piece that its owner drops before it is begun is never done.
    void Add(const std::shared_ptr<Piece>& piece) {
        {
            const std::scoped_lock lock(mutex_);
            queue_.push_back(piece);
        }
        wake_.notify_one();
    }

    /// A collected piece no longer counts against the limit; one that holds less than it did counts less.
    void Release(size_t bytes) {
        {
            const std::scoped_lock lock(mutex_);
            bytesAhead_ -= bytes;
            if (bytesAhead_ == 0 && queue_.empty()) trimAt_ = std::chrono::steady_clock::now() + kTrimAfter;
        }
        wake_.notify_one();
    }

private:
    void Work() {
        for (;;) {
            std::shared_ptr<Piece> piece;
            {
                std::unique_lock lock(mutex_);
                const auto isWanted = [&] {
                    // One that does not fit is not held while waiting: were its owner to drop it meanwhile, it would
                    // be freed here, under the lock that freeing it takes.
                    piece = NextWanted();
                    return quitting_ || piece || IsTrimDue();
                };
                if (trimAt_) {
                    wake_.wait_until(lock, *trimAt_, isWanted);
                } else {
                    wake_.wait(lock, isWanted);
                }
                if (quitting_) return;
                if (!piece) {
                    if (IsTrimDue()) {
                        trimAt_.reset();
                        lock.unlock();
                        Memory::HandFreePagesBack();
                    }
                    continue;
                }
                bytesAhead_ += piece->bytes_;
            }
            // A piece that its owner has meanwhile done itself is not counted.
            if (piece->Claim()) {
                piece->Do();
            } else {
                Release(piece->bytes_);
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool HasRoomFor(const Piece& piece) const {
        return bytesAhead_ == 0 || bytesAhead_ + piece.bytes_ <= kMostBytesAhead;
    }

    /// Takes the first queued piece that its owner still holds and that there is room for, passing those without
    /// room unless one has waited too long; dropped ones leave the queue.
    std::shared_ptr<Piece> NextWanted() {
        const auto now = std::chrono::steady_clock::now();
        for (auto next = queue_.begin(); next != queue_.end();) {
            std::shared_ptr<Piece> piece = next->lock();
            if (!piece) {
                next = queue_.erase(next);
                continue;
            }
            if (HasRoomFor(*piece)) {
                queue_.erase(next);
                return piece;
            }
            if (now - piece->queued_ > kLongestPassed) return nullptr;
            ++next;
        }
        return nullptr;
    }

    /// Once nothing is in hand or queued.
    bool IsTrimDue() const {
        return trimAt_ && bytesAhead_ == 0 && queue_.empty() && std::chrono::steady_clock::now() >= *trimAt_;
    }

    std::deque<std::weak_ptr<Piece>> queue_;
    size_t bytesAhead_ = 0;
    std::optional<std::chrono::steady_clock::time_point> trimAt_;
    bool quitting_ = false;
    std::vector<std::thread> threads_;
};

namespace {

Crew& TheCrew() {
    static Crew crew;
    return crew;
}

}  // namespace

Piece::~Piece() {
    Crew* crew = theCrew;
    if (stage_ == Stage::Done && crew) crew->Release(bytes_);
}

bool Piece::IsDone() const {
    const std::scoped_lock lock(mutex_);
    return stage_ == Stage::Done || stage_ == Stage::Collected;
}

bool Piece::HasBegun() const {
    const std::scoped_lock lock(mutex_);
    return stage_ != Stage::Waiting;
}

bool Piece::Claim() {
    const std::scoped_lock lock(mutex_);
    if (stage_ != Stage::Waiting) return false;
    stage_ = Stage::Working;
    return true;
}

void Piece::Do() {
    std::exception_ptr failure;
    currentPiece = this;
    try {
        work_();
    } catch (...) {
        failure = std::current_exception();
    }
    currentPiece = nullptr;
    {
        const std::scoped_lock lock(mutex_);
        failure_ = failure;
        stage_ = Stage::Done;
    }
    done_.notify_all();
}

void Piece::Collect() { Finish(true); }

void Piece::Wait() { Finish(false); }

void Piece::Finish(bool letsGo) {
    std::unique_lock lock(mutex_);
    if (stage_ == Stage::Collected) return;
    if (stage_ == Stage::Waiting) {
        // Done here: it never counted against the limit.
        stage_ = Stage::Collected;
        lock.unlock();
        work_();
        return;
    }
    done_.wait(lock, [this] { return stage_ == Stage::Done; });
    const std::exception_ptr failure = std::exchange(failure_, nullptr);
    if (letsGo) stage_ = Stage::Collected;
    lock.unlock();
    if (letsGo) TheCrew().Release(bytes_);
    if (failure) std::rethrow_exception(failure);
}

std::shared_ptr<Piece> Start(std::function<void()> work, size_t bytes) {
    auto piece = std::make_shared<Piece>(std::move(work), bytes);
    TheCrew().Add(piece);
    return piece;
}

void Holds(size_t bytes) {
    Piece* piece = currentPiece;
    Crew* crew = theCrew;
    if (!piece || !crew) return;
    size_t freed = 0;
    {
        const std::scoped_lock lock(piece->mutex_);
        if (bytes >= piece->bytes_) return;
        freed = piece->bytes_ - bytes;
        piece->bytes_ = bytes;
    }
    crew->Release(freed);
}

}  // namespace WorkAhead
