/*
 * Lets the graph readers treat null, single values and lists alike, and turns down maps with
 * unexpected keys.
 */
#include "engine/animation/GraphSyntax.h"

#include <algorithm>

std::vector<Json> AsList(const Json& value) {
    if (value.IsNull()) return {};
    return value.IsArray() ? value.Values() : std::vector<Json>(1, value);
}

std::vector<std::pair<std::string, Json>> AsEntries(const Json& value) {
    if (value.IsNull()) return {};
    if (!value.IsObject()) value.Reject("expected a map");
    return value.Members();
}

void CheckKeys(const Json& map, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : AsEntries(map)) {
        // The entry's value does the rejecting, so the complaint is tied to that entry and not to
        // the whole map.
        if (std::ranges::find(known, key) == known.end()) value.Reject("unknown key: " + key);
    }
}
