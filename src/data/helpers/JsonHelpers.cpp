/*
 * Small helpers for searching, changing and converting Json values. Json acts as a handle here, so
 * functions taking a const Json& can still change the caller's data. The conversions share the
 * ReadElements and ReadMembers templates, which take the Json reader to apply to each entry.
 */
#include "data/helpers/JsonHelpers.h"

#include "engine/Engine.h"

namespace {

template <class T>
std::vector<T> ReadElements(const Json& value, T (Json::*read)() const) {
    std::vector<T> elements;
    // A value that is not an array gives an empty result, because ToList returns no elements for
    // it.
    for (const Json& element : ToList(value)) elements.push_back((element.*read)());
    return elements;
}

template <class T>
std::vector<std::pair<std::string, T>> ReadMembers(const Json& value, T (Json::*read)() const) {
    std::vector<std::pair<std::string, T>> members;
    for (const auto& [key, member] : value.Members()) members.emplace_back(key, (member.*read)());
    return members;
}

template <class T>
T StoreSum(const Json& data, std::string_view key, T sum, bool removeIfZero) {
    // Stored first so that Remove finds the key even when it was absent before. The caller still
    // gets the sum, negative or zero, after the key is gone.
    data.Set(key, sum);
    if (removeIfZero && sum <= 0) data.Remove(key);
    return sum;
}

}  // namespace

bool ContainsString(const Json& data, std::string_view value) {
    // A string is searched for a substring, whereas an array needs an element equal to the whole
    // value.
    if (data.IsString()) return Contains(data.ToString(), value);
    return Contains(ToArrayString(data), value);
}

int GetObjectIndexWithKeyValue(const Json& data, std::string_view value, std::string_view key) {
    for (int i = 0; data.IsArray() && i < data.Count(); ++i) {
        if (data[i].ContainsKey(key) && data[i][key].ToString() == value) return i;
    }
    return -1;
}

int IndexOf(const Json& data, const Json& obj) {
    for (int i = 0; i < data.Count(); ++i) {
        if (data.IsArray() ? data[i] == obj : data[i].IsSame(obj)) return i;
    }
    return -1;
}

// The bounds must ascend, and both ends of a range count. With {10, 20, 30}, 10 falls in range 0
// as the first match and 10.5 in range 1, while 31 or a negative number gives -1.
int GetIndexInRangeArray(float x, const std::vector<float>& array) {
    for (int i = 0; i < Count(array); ++i) {
        if (x >= (i == 0 ? 0 : At(array, i - 1)) && x <= At(array, i)) return i;
    }
    return -1;
}

int GetIndexInRangeJson(float x, const Json& jsonArray) { return GetIndexInRangeArray(x, ToArrayFloat(jsonArray)); }

// Needs a container that is not empty, as there is no valid index otherwise.
int GetRandomIndex(const Json& data) { return Random::Game().Int(0, data.Count()); }

Json GetRandomElement(const Json& data) { return data[GetRandomIndex(data)]; }

int AddOrSetInt(const Json& data, std::string_view key, int value, bool removeIfZero) {
    // Adds as double, so the addition itself cannot overflow an int. A missing key counts as 0.
    return StoreSum(data, key, TruncateToInt(static_cast<double>(data.Get(key, 0).ToInt()) + value), removeIfZero);
}

float AddOrSetFloat(const Json& data, std::string_view key, float value, bool removeIfZero) {
    return StoreSum(data, key, data.Get(key, 0).ToFloat() + value, removeIfZero);
}

// The returned object is the one inside `data`, so writing to it changes `data`.
Json GetOrAddObject(const Json& data, std::string_view key) {
    if (!data.ContainsKey(key)) data.Set(key, Json::Object());
    return data[key];
}

Json GetOrAddArray(const Json& data, std::string_view key) {
    if (!data.ContainsKey(key)) data.Set(key, Json::Array());
    return data[key];
}

void RemoveIfPresent(const Json& data, std::string_view key) {
    if (data.ContainsKey(key)) data.Remove(key);
}

void AddUniqueString(const Json& data, std::string_view val) {
    if (!ContainsString(data, val)) data.Add(val);
}

Json RemoveString(const Json& data, std::string_view value) {
    data.RemoveAt(IndexOf(data, Json(value)));
    return data;
}

Json ToListDataFromLabels(const Json& data, const std::vector<std::string>& strings) {
    for (const std::string& label : strings) data.Add(Json::Object({{"label", label}}));
    return data;
}

Json Shuffle(const Json& data, bool apply) {
    if (!data.IsArray()) return data;
    // The elements are copied out first, because with `apply` the array cleared below is `data`
    // itself. Without it, `data` keeps its order and a new array is returned.
    std::vector<Json> elements = data.Values();
    Random::Game().Shuffle(elements);
    const Json shuffled = apply ? data : Json::Array();
    shuffled.Clear();
    for (const Json& element : elements) shuffled.Add(element);
    return shuffled;
}

std::vector<std::string> ToArrayString(const Json& value) { return ReadElements(value, &Json::ToString); }

std::vector<float> ToArrayFloat(const Json& value) { return ReadElements(value, &Json::ToFloat); }

std::vector<int> ToArrayInt(const Json& value) { return ReadElements(value, &Json::ToInt); }

std::vector<Json> ToList(const Json& value) { return value.IsArray() ? value.Values() : std::vector<Json>(); }

// Returns pairs in the order in which Members() yields them, not sorted by key.
std::vector<std::pair<std::string, float>> ToDicFloat(const Json& value) { return ReadMembers(value, &Json::ToFloat); }

std::vector<std::pair<std::string, int64_t>> ToDicLong(const Json& value) { return ReadMembers(value, &Json::ToLong); }

Json ToJsonData(const std::vector<std::pair<std::string, float>>& dictionary) {
    const Json object = Json::Object();
    for (const auto& [key, value] : dictionary) object.Set(key, value);
    return object;
}

Json ToJsonArray(const std::vector<std::string>& texts) {
    const Json array = Json::Array();
    for (const std::string& text : texts) array.Add(text);
    return array;
}

void LogLineByLine(const Json& data) {
    // Each line becomes a log entry of its own.
    for (const std::string& line : Split(data.ToPrettyJson(), '\n')) Log::Info(line);
}
