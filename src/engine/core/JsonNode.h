#pragma once

#include "engine/core/Json.h"

/// The value behind a handle; private to the Json sources. Null has no node.
struct Json::Node {
    Kind kind;
    /// Also holds a bool.
    int64_t integer = 0;
    double real = 0;
    std::string text;
    /// An object's keys, in step with `values`.
    std::vector<std::string> keys;
    std::vector<Json> values;
    Origin origin;
    bool frozen = false;
};
