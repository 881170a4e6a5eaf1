#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

/// Small named values that outlive the process. Reads and writes go to memory; Flush makes all writes since the last
/// flush durable as one unit. A key holds one kind of value, and reading it as another gives the fallback.
/// This class by itself keeps nothing past the process; DiskStore does.
class KeyValueStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    /// Why writes fail, in a form that the game can put in its own words.
    /// `Held`: another program holds the file.
    enum class WriteTrouble { None, DiskFull, ReadOnly, Held, Other };
    struct WriteHealth {
        bool isFailing = false;
        /// How often writes began to fail: the first failure, and each one that follows a write that succeeded.
        int failedSpells = 0;
        /// Why the latest failed write failed.
        WriteTrouble trouble = WriteTrouble::None;
    };

    /// The store handed in at start-up; an empty one in memory until then.
    static KeyValueStore& Current();
    static void Install(std::unique_ptr<KeyValueStore> store);

    virtual ~KeyValueStore() = default;

    bool Has(std::string_view key) const;
    std::string GetText(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    void SetText(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void Remove(std::string_view key);
    void Clear();

    /// Hands all writes since the last flush over to be stored as one unit. False while writes fail: what was stored
    /// before is intact, and the next flush tries again.
    bool Flush();
    /// Waits until what was handed over is stored or has failed. False if it failed.
    virtual bool Settle() { return true; }
    virtual WriteHealth Health() const { return {}; }
    /// Why writes began to fail, once for each spell of failures: none if no new spell began since the last call.
    std::optional<WriteTrouble> NewFailure();

    /// The values as of the last flush that was taken: what a new process finds once the store has settled.
    const Entries& Flushed() const { return flushed_; }
    /// An older copy of the values, kept apart from them and as it was before this process opened the store: the
    /// last resort when what the store holds is no use. Empty where no such copy is kept.
    virtual Entries Older() const { return {}; }

    /// What opening the store had to make do with, where what it held could not be read as it was: a spare copy,
    /// the values that still passed their checks, or nothing at all.
    enum class Recovery { None, Spare, Remains, Lost };
    /// Told once: None after the first call.
    Recovery TakeRecovery() { return std::exchange(recovery_, Recovery::None); }

protected:
    /// Starts from values that are already stored.
    void Adopt(Entries stored);
    void SetRecovery(Recovery recovery) { recovery_ = recovery; }

    /// Replaces what is stored, `Flushed()`, by `entries`: all of it or nothing, now or soon. False if it will not.
    virtual bool Persist(const Entries& entries);

private:
    Entries entries_;
    Entries flushed_;
    int failuresTold_ = 0;
    Recovery recovery_ = Recovery::None;
};
