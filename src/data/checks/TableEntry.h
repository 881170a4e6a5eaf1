#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "engine/scene/ContentCheck.h"

/// A place in a table, for content rules. A read that would make the game throw is reported under the place's path
/// and gives a blank, so one run names every fault. A missing entry is reported once and is silent from then on.
class TableEntry {
public:
    /// The top of "Configs/<table>.json".
    TableEntry(ContentCheck& check, std::string_view table);

    TableEntry operator[](std::string_view key) const;
    TableEntry operator[](int index) const;
    /// A member that may be missing.
    TableEntry Optional(std::string_view key) const;
    bool Exists() const { return value_.has_value(); }
    bool Has(std::string_view key) const { return Exists() && value_->ContainsKey(key); }
    bool IsList() const { return Exists() && value_->IsArray(); }
    bool IsText() const { return Exists() && value_->IsString(); }

    /// Its key in its parent, and its position there.
    const std::string& Key() const { return key_; }
    int Position() const { return position_; }
    /// The members of an object or the elements of a list.
    std::vector<TableEntry> Children() const;
    std::vector<std::string> Keys() const;
    int Count() const;

    std::string Text() const;
    int Int() const;
    float Number() const;
    bool Flag() const;

    template <class... Args>
    void Expect(bool holds, FormatText<Args...> format, Args&&... args) const {
        if (!holds && Exists()) Report(Format(format, std::forward<Args>(args)...));
    }
    /// Each of these takes member keys parted by blanks.
    void ExpectKeys(std::string_view keys) const;
    void ExpectTexts(std::string_view keys) const;
    void ExpectInts(std::string_view keys) const;
    void ExpectNumbers(std::string_view keys) const;
    void ExpectPositives(std::string_view keys) const;
    void ExpectFlags(std::string_view keys) const;
    /// Each member is [min, max].
    void ExpectRanges(std::string_view keys) const;

    void ExpectCount(int count) const;
    void ExpectAtLeast(int count) const;
    void ExpectKeyOrder(const std::vector<std::string>& keys) const;
    void ExpectRange() const;
    /// A list of numbers, each above the one before.
    void ExpectRising() const;
    /// Its text is a key of `table`.
    void ExpectKeyOf(const TableEntry& table) const { ExpectIn(Text(), table); }
    void ExpectIn(std::string_view id, const TableEntry& table) const;
    template <NamedEnum E>
    void ExpectNameOf(std::string_view name) const {
        Expect(TryParseEnum<E>(name).has_value(), "\"{}\" is not a known name", name);
    }

private:
    TableEntry Child(std::string key, int position, std::optional<Json> value) const;
    std::vector<TableEntry> Select(std::string_view keys) const;
    template <class T>
    T Read(T (Json::*read)() const, std::string_view kind) const;
    void Report(std::string_view fault) const;

    ContentCheck* check_;
    std::string path_;
    std::string key_;
    int position_ = 0;
    std::optional<Json> value_;
};
