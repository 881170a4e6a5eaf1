/*
 * Implements the handle over shared nodes, in which an object's keys and values are two parallel
 * lists that must change together. A null handle has no node, so code asks for the kind or tests
 * the pointer before it reads one. Changes to content first pass DemandWritable, and Become
 * settles whether a fresh value is an object or an array. Complaints about a value go through
 * Reject, which adds its origin. Values can hold one another, even in a circle, so the walks that
 * clone and freeze limit their depth.
 */
#include "engine/core/Json.h"

#include <limits>
#include <mutex>
#include <set>

#include "engine/core/Error.h"
#include "engine/core/JsonNode.h"
#include "engine/core/Lists.h"

namespace {

/// The start of a value, enough to recognise it in a message.
std::string Glimpse(const Json& value) {
    constexpr size_t kLength = 60;
    // Cut by code points, not bytes, so that no character is split in the message.
    const std::u32string text = DecodeUtf8(value.ToJson());
    return EncodeUtf8(text.substr(0, kLength)) + (text.size() > kLength ? "..." : "");
}

// Turns a failed conversion into an error that shows the value and carries its file and line.
template <class Number>
Number Demand(const Json& value, std::optional<Number> number, std::string_view kind) {
    if (!number) value.Reject(Format("{} does not read as {}", Glimpse(value), kind));
    return *number;
}

double Finite(double value) {
    if (!std::isfinite(value)) Fail("JSON cannot hold the number {}", value);
    return value;
}

}  // namespace

Json::Json(Kind kind) : node_(std::make_shared<Node>(kind)) {}

Json::Json() : Json(Kind::Fresh) {}

// Leaves the handle without a node, so null can carry no origin, cannot be frozen and cannot turn
// into a container.
Json::Json(std::nullptr_t) {}

Json::Json(bool value) : Json(Kind::Bool) { node_->integer = value; }

Json::Json(int value) : Json(int64_t{value}) {}

Json::Json(int64_t value) : Json(Kind::Integer) { node_->integer = value; }

// Goes through the short text form, so 0.1f is stored as 0.1 and not as 0.10000000149.
Json::Json(float value) : Json(TryParseDouble(ToText(value)).value_or(value)) {}

Json::Json(double value) : Json(Kind::Real) { node_->real = Finite(value); }

// A null pointer becomes an empty text, since building a std::string from it would be undefined.
Json::Json(const char* text) : Json(std::string(text ? text : "")) {}

Json::Json(std::string_view text) : Json(std::string(text)) {}

Json::Json(std::string text) : Json(Kind::Text) { node_->text = std::move(text); }

Json Json::Object(std::initializer_list<std::pair<std::string_view, Json>> members) {
    const Json object(Kind::Object);
    for (const auto& [key, value] : members) object.Set(key, value);
    return object;
}

Json Json::Array(std::initializer_list<Json> elements) {
    const Json array(Kind::Array);
    array.node_->values = elements;
    return array;
}

Json::Kind Json::GetKind() const { return node_ ? node_->kind : Kind::Null; }

int Json::ToInt() const {
    const int64_t value = ToLong();
    // Reading as a 64-bit number first lets the range be tested before narrowing: 3000000000 is a
    // whole number but is refused as an int.
    return Demand(*this, std::in_range<int>(value) ? std::optional(static_cast<int>(value)) : std::nullopt, "an int");
}

int64_t Json::ToLong() const {
    return IsInteger() ? node_->integer : Demand(*this, TryParseLong(ToString()), "a whole number");
}

float Json::ToFloat() const {
    const double value = ToDouble();
    // Tested before the cast, because converting a double beyond float's range is undefined.
    const bool fits = std::abs(value) <= std::numeric_limits<float>::max();
    return Demand(*this, fits ? std::optional(static_cast<float>(value)) : std::nullopt, "a float");
}

double Json::ToDouble() const {
    if (IsNumber()) return IsInteger() ? static_cast<double>(node_->integer) : node_->real;
    return Demand(*this, TryParseDouble(ToString()), "a number");
}

bool Json::ToBool() const {
    if (IsBool()) return node_->integer != 0;
    // Case and surrounding spaces do not matter, so the text " TRUE " reads as true.
    const std::string word = ToLower(Trim(ToString()));
    return Demand(*this, word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt, "a bool");
}

std::string Json::ToString() const {
    switch (GetKind()) {
        case Kind::Null: Reject("read a null value");
        case Kind::Bool: return node_->integer ? "True" : "False";
        case Kind::Integer: return ToText(node_->integer);
        case Kind::Real: return ToText(node_->real);
        case Kind::Text: return node_->text;
        default: return ToJson();
    }
}

int Json::Count() const {
    // Null is refused here too, so a node is certain to exist for the callers that go on to read
    // it.
    if (!IsObject() && !IsArray() && GetKind() != Kind::Fresh) Reject(Glimpse(*this) + " is no list and no map");
    return ::Count(node_->values);
}

Json Json::operator[](std::string_view key) const {
    const int index = GetIndexByKey(key);
    if (index < 0) Reject(Format("no key \"{}\" in {}", key, Glimpse(*this)));
    return node_->values[index];
}

Json Json::operator[](int index) const {
    if (index < 0 || index >= Count()) Reject(Format("no position {} in {}", index, Glimpse(*this)));
    return node_->values[index];
}

Json Json::Get(std::string_view key, const Json& fallback) const {
    const int index = GetIndexByKey(key);
    // An index of 0 or more proves that there is a node and a member, so the kind needs no test.
    return index < 0 ? fallback : node_->values[index];
}

bool Json::ContainsKey(std::string_view key) const { return GetIndexByKey(key) >= 0; }

std::string Json::GetKeyByIndex(int index) const {
    if (IsArray()) Reject("a list has no keys");
    return index >= Count() ? "" : At(node_->keys, index);
}

int Json::GetIndexByKey(std::string_view key) const { return node_ ? IndexOf(node_->keys, key) : -1; }

std::vector<std::string> Json::Keys() const {
    // Count throws for null and plain values. An empty array passes and gives no keys; one with
    // elements is refused.
    if (Count() > 0 && IsArray()) Reject("a list has no keys");
    return node_->keys;
}

std::vector<Json> Json::Values() const { return Count() > 0 ? node_->values : std::vector<Json>(); }

std::vector<std::pair<std::string, Json>> Json::Members() const {
    std::vector<std::pair<std::string, Json>> members;
    // The size is read before the new pair goes in, so it is the position of the current key: 0
    // for the first, 1 for the second.
    for (std::string& key : Keys()) members.emplace_back(std::move(key), node_->values[members.size()]);
    return members;
}

Json::Node& Json::Become(Kind container) const {
    // The kind changes in the shared node, so every handle to this value sees the new container.
    if (GetKind() == Kind::Fresh) node_->kind = container;
    if (GetKind() != container) Reject(Glimpse(*this) + (container == Kind::Object ? " is no map" : " is no list"));
    return *node_;
}

void Json::Set(std::string_view key, const Json& value) const {
    // Comes before Become, so that a frozen fresh value is refused before its kind changes.
    DemandWritable([&] { return Format("\"{}\" set", key); });
    Node& object = Become(Kind::Object);
    if (const int index = GetIndexByKey(key); index >= 0) return Set(index, value);
    object.keys.emplace_back(key);
    object.values.push_back(value);
}

void Json::Set(int index, const Json& value) const {
    // The old value is held until the new one is in, because it may own the new one.
    const Json old = (*this)[index];
    // The read above has already refused a position out of range.
    DemandWritable([&] { return Format("position {} set", index); });
    node_->values[index] = value;
}

void Json::Add(const Json& value) const {
    DemandWritable([] { return "an element added"; });
    Become(Kind::Array).values.push_back(value);
}

Json Json::Remove(std::string_view key) const {
    if (IsArray()) return nullptr;
    // Throws when the key is missing, and keeps the value alive while its entry is erased.
    const Json old = (*this)[key];
    RemoveAt(GetIndexByKey(key));
    return old;
}

void Json::RemoveAt(int index) const {
    DemandWritable([&] { return Format("position {} removed", index); });
    if (index < 0 || index >= Count()) ThrowBadIndex(index, node_->values.size());
    ::RemoveAt(node_->values, index);
    // Keys and values share positions, so the key must go with its value, or later keys would name
    // the wrong ones.
    if (IsObject()) ::RemoveAt(node_->keys, index);
}

void Json::Clear() const {
    DemandWritable([] { return "cleared"; });
    // Count refuses null and plain values. The kind stays, so a cleared object does not become
    // fresh again.
    if (Count() == 0) return;
    node_->keys.clear();
    node_->values.clear();
}

Json Json::Clone() const { return CloneAt(0); }

Json Json::CloneAt(int depth) const {
    // The outermost value is at depth 0, so depth 128 still passes and 129 throws. Without the
    // limit, a value that holds itself would recurse without end.
    if (depth > kMaxDepth) ThrowError("a JSON value is nested too deeply, or holds itself");
    Json copy(nullptr);
    if (!node_) return copy;
    copy.node_ = std::make_shared<Node>(*node_);
    copy.node_->frozen = false;
    // Copying the node copied only handles to the original children, so each is replaced by its
    // own clone. A child held twice becomes two separate values.
    for (Json& value : copy.node_->values) value = value.CloneAt(depth + 1);
    return copy;
}

void Json::Freeze() const { FreezeAt(0, true); }

// The flag sits in the shared node, so it binds every handle to the value. Passing false makes the
// whole tree writable again.
void Json::FreezeAt(int depth, bool frozen) const {
    if (depth > kMaxDepth) ThrowError("a JSON value is nested too deeply, or holds itself");
    if (!node_) return;
    node_->frozen = frozen;
    for (const Json& value : node_->values) value.FreezeAt(depth + 1, frozen);
}

bool Json::IsFrozen() const { return node_ && node_->frozen; }

void Json::RejectWrite(std::string_view write) const {
    Reject(Format("{} is read-only, yet it was written: {}", Glimpse(*this), write));
}

bool Json::operator==(const Json& other) const {
    // Two nulls share the absence of a node and end here, before the nodes are read below.
    if (IsSame(other)) return true;
    if (GetKind() != other.GetKind()) return false;
    // Origin and read-only state do not count. Keys are compared in order, so the same members in
    // another order are unequal, as are the integer 3 and the real 3.0.
    const auto content = [](const Node& n) { return std::tie(n.integer, n.real, n.text, n.keys, n.values); };
    return content(*node_) == content(*other.node_);
}

Json::Origin Json::GetOrigin() const { return node_ ? node_->origin : Origin(); }

void Json::SetOrigin(Origin origin) const {
    if (node_) node_->origin = origin;
}

void Json::Reject(std::string_view message) const {
    const Origin origin = GetOrigin();
    if (!origin.file) ThrowError(std::string(message));
    if (origin.line == 0) throw FileError(Format("{}: {}", *origin.file, message), *origin.file);
    throw FileError(Format("{}:{}: {}", *origin.file, origin.line, message), *origin.file);
}

const std::string* Json::InternFile(std::string_view file) {
    // Text is parsed on worker threads too.
    static auto& guard = *new std::mutex;
    // A set keeps its elements in place as it grows, so pointers handed out earlier stay valid. It
    // is never destroyed, so origins can still be read during shutdown.
    static auto& names = *new std::set<std::string, std::less<>>;
    const std::lock_guard lock(guard);
    return &*names.emplace(file).first;
}
