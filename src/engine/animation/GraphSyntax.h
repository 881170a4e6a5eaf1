#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Json.h"

/// The elements of a list; a single value is a list of one, and null is empty.
std::vector<Json> AsList(const Json& value);
/// The entries of a map; null is empty, and anything else is rejected.
std::vector<std::pair<std::string, Json>> AsEntries(const Json& value);
/// Rejects a map that has any other key.
void CheckKeys(const Json& map, std::initializer_list<std::string_view> known);
