/*
 * Numbers layers in the order they are first asked for, in one list for the whole program;
 * building a mask uses the same list, so a new name in a mask claims a number too.
 */
#include "engine/scene/Layers.h"

#include <deque>

#include "engine/core/Error.h"
#include "engine/core/Lists.h"

namespace {

// One layer for each bit of `LayerMask::bits`.
constexpr int kMostLayers = 32;

// A deque keeps its elements in place when it grows at the end, so references given out by `Name`
// stay valid.
std::deque<std::string>& Names() {
    static std::deque<std::string> names{"Default"};
    return names;
}

}  // namespace

int Layers::Id(std::string_view name) {
    if (const int known = IndexOf(Names(), name); known >= 0) return known;
    if (Count(Names()) == kMostLayers) Fail("no room for the layer \"{}\"", name);
    Names().emplace_back(name);
    return Count(Names()) - 1;
}

const std::string& Layers::Name(int id) { return At(Names(), id); }

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask | Only(Layers::Id(name));
    return mask;
}
