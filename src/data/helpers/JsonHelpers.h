#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Json.h"

/// A text that has `value` inside it, or an array with an element that reads exactly so.
bool ContainsString(const Json& data, std::string_view value);
/// The position of the first object in the array whose `key` reads as `value`, or -1.
int GetObjectIndexWithKeyValue(const Json& data, std::string_view value, std::string_view key);
/// In an array, the position of the first equal element; in an object, that of the very same value. Else -1.
int IndexOf(const Json& data, const Json& obj);
/// Which range `x` falls in, given rising upper bounds that start from 0; -1 outside them all.
int GetIndexInRangeArray(float x, const std::vector<float>& array);
int GetIndexInRangeJson(float x, const Json& jsonArray);
int GetRandomIndex(const Json& data);
Json GetRandomElement(const Json& data);

/// These add to a member, a missing one counting as 0, and return the sum.
int AddOrSetInt(const Json& data, std::string_view key, int value, bool removeIfZero = false);
float AddOrSetFloat(const Json& data, std::string_view key, float value, bool removeIfZero = false);
/// The member under `key`, which is first made an empty object (or array) when it is missing.
Json GetOrAddObject(const Json& data, std::string_view key);
Json GetOrAddArray(const Json& data, std::string_view key);
void RemoveIfPresent(const Json& data, std::string_view key);
void AddUniqueString(const Json& data, std::string_view val);
/// The value must be present.
Json RemoveString(const Json& data, std::string_view value);
/// Appends `{"label": text}` for each text.
Json ToListDataFromLabels(const Json& data, const std::vector<std::string>& strings);
/// Shuffles the array itself, or without `apply` a new array of the same elements.
Json Shuffle(const Json& data, bool apply);

/// Each is empty for anything but an array.
std::vector<std::string> ToArrayString(const Json& value);
std::vector<float> ToArrayFloat(const Json& value);
std::vector<int> ToArrayInt(const Json& value);
std::vector<Json> ToList(const Json& value);
/// An object's members, in their order.
std::vector<std::pair<std::string, float>> ToDicFloat(const Json& value);
std::vector<std::pair<std::string, int64_t>> ToDicLong(const Json& value);
Json ToJsonData(const std::vector<std::pair<std::string, float>>& dictionary);
Json ToJsonArray(const std::vector<std::string>& texts);
void LogLineByLine(const Json& data);

/// Copies every entry of `other`, replacing those of the same key.
template <class Map>
void Merge(Map& dictionary, const Map& other) {
    for (const auto& [key, value] : other) dictionary.insert_or_assign(key, value);
}
