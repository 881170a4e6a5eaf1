#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

/// Small named values that outlive the process. Reads and writes go to memory; Flush makes all writes since the last
/// flush durable as one unit. A key holds one kind of value, and reading it as another gives the fallback.
/// This class by itself keeps nothing past the process; DiskStore does.
class KeyValueStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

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

    /// False if the writes could not be stored. What was stored before is intact, and the next flush tries them again.
    bool Flush();

    /// The values as of the last successful flush: what a new process would find.
    const Entries& Flushed() const { return flushed_; }

protected:
    /// Starts from values that are already stored.
    void Adopt(Entries stored);

    /// Replaces what is stored, `Flushed()`, by `entries`: all of it or nothing.
    virtual bool Persist(const Entries& entries);

private:
    Entries entries_;
    Entries flushed_;
};
