#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A handle to a JSON value. A copy aliases the same value; only `Clone` copies it.
///
/// `json["key"]` and `json[3]` read, and throw when there is nothing there; `Set` and `Add` write. Objects keep
/// their order and can be read by position. Constness is the handle's, so a const handle still writes; a value that
/// must not change is made read-only (`Freeze`), and then every write to it throws.
class Json {
public:
    enum class Kind { Fresh, Null, Bool, Integer, Real, Text, Array, Object };

    /// Where a value was written, for error messages. A value made in code has neither.
    struct Origin {
        const std::string* file = nullptr;
        int line = 0;
    };

    /// A fresh value: it becomes an object at its first `Set`, an array at its first `Add`.
    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    /// Stored as the number that its 7 digits name.
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(const void*) = delete;
    Json(const Json&) = default;
    /// Only a named handle can be pointed elsewhere, so `json["key"] = 1` does not compile: write `Set`.
    Json& operator=(const Json&) & = default;

    static Json Object(std::initializer_list<std::pair<std::string_view, Json>> members = {});
    static Json Array(std::initializer_list<Json> elements = {});
    /// Throws, naming `file` and the line, when the text is malformed or nested too deeply.
    static Json Parse(std::string_view text, std::string_view file = "JSON text");
    static Json ParseYaml(std::string_view text, std::string_view file = "YAML text");

    Kind GetKind() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInteger() const { return GetKind() == Kind::Integer; }
    bool IsNumber() const { return IsInteger() || GetKind() == Kind::Real; }
    bool IsString() const { return GetKind() == Kind::Text; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    /// Typed reads go through the text form: 3.0 and "3" read as the int 3, but 3.5 does not, nor 1 as a bool.
    int ToInt() const;
    int64_t ToLong() const;
    float ToFloat() const;
    double ToDouble() const;
    bool ToBool() const;
    /// The text form: a text itself, a number's digits, "True" or "False", a container's JSON. Null throws.
    std::string ToString() const;

    /// Members or elements; 0 for a fresh value. Any other kind throws.
    int Count() const;
    Json operator[](std::string_view key) const;
    Json operator[](int index) const;
    /// The member, or `fallback` when this is no object or lacks the key.
    Json Get(std::string_view key, const Json& fallback = nullptr) const;
    bool ContainsKey(std::string_view key) const;
    /// Empty past the last key.
    std::string GetKeyByIndex(int index) const;
    /// -1 when absent.
    int GetIndexByKey(std::string_view key) const;

    /// Snapshots, so a loop may change the value that it walks.
    std::vector<std::string> Keys() const;
    std::vector<Json> Values() const;
    std::vector<std::pair<std::string, Json>> Members() const;

    /// A key that exists keeps its position. The value is stored itself, not a copy.
    void Set(std::string_view key, const Json& value) const;
    void Set(int index, const Json& value) const;
    void Add(const Json& value) const;
    /// Removes a member, which must exist, and returns it. An array is left alone and gives null.
    Json Remove(std::string_view key) const;
    void RemoveAt(int index) const;
    void Clear() const;

    /// A writable copy, also of a read-only value.
    Json Clone() const;
    /// Makes this value and all that it holds read-only for good: a write to any of them throws, naming the value's
    /// file and line. A value stored into it later is not frozen.
    void Freeze() const;
    bool IsFrozen() const;
    /// Equal in kind and content.
    bool operator==(const Json& other) const;
    /// The very same value, not merely an equal one.
    bool IsSame(const Json& other) const { return node_ == other.node_; }

    /// A fresh value is written as an empty object.
    std::string ToJson() const;
    std::string ToPrettyJson() const;

    Origin GetOrigin() const;
    void SetOrigin(Origin origin) const;
    /// Throws `message`, led by this value's file and line where they are known.
    [[noreturn]] void Reject(std::string_view message) const;
    /// One shared, everlasting copy of a file name, for origins.
    static const std::string* InternFile(std::string_view file);

    static constexpr int kMaxDepth = 128;

private:
    struct Node;
    explicit Json(Kind kind);
    void Write(std::string& out, int depth, bool pretty) const;
    Json CloneAt(int depth) const;
    void FreezeAt(int depth, bool frozen) const;
    /// A test's fixture retunes a loaded table in place, then freezes it again.
    friend struct TableEdit;
    /// Throws when this value is read-only, naming the write that `describe` tells; a writable value only pays the
    /// test, since every write of the game passes here.
    template <class Describe>
    void DemandWritable(const Describe& describe) const {
        if (IsFrozen()) RejectWrite(describe());
    }
    [[noreturn]] void RejectWrite(std::string_view write) const;
    Node& Become(Kind container) const;

    std::shared_ptr<Node> node_;
};
