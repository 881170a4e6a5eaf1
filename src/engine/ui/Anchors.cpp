/*
 * Turns JSON field values into anchors and insets for layout. Text is looked up in a table of
 * presets; anything else is read as a list of numbers whose length decides its meaning. Unknown
 * names and other lengths are rejected through the JSON value itself.
 */
#include "engine/ui/Anchors.h"

#include "engine/scene/FieldValue.h"

namespace {

struct Preset {
    std::string_view name;
    Anchors anchors;
};

// Y grows upwards, so the top is 1. A stretch preset spans 0 to 1 on one axis and is a single
// point on the other.
const Preset kPresets[] = {
    {"top-left", Anchors::At({0, 1})},
    {"top", Anchors::At({0.5f, 1})},
    {"top-right", Anchors::At({1, 1})},
    {"left", Anchors::At({0, 0.5f})},
    {"center", Anchors::At({0.5f, 0.5f})},
    {"centre", Anchors::At({0.5f, 0.5f})},
    {"right", Anchors::At({1, 0.5f})},
    {"bottom-left", Anchors::At({0, 0})},
    {"bottom", Anchors::At({0.5f, 0})},
    {"bottom-right", Anchors::At({1, 0})},
    {"fill", Anchors::Fill()},
    {"top-stretch", {{0, 1}, {1, 1}}},
    {"middle-stretch", {{0, 0.5f}, {1, 0.5f}}},
    {"bottom-stretch", {{0, 0}, {1, 0}}},
    {"left-stretch", {{0, 0}, {0, 1}}},
    {"center-stretch", {{0.5f, 0}, {0.5f, 1}}},
    {"right-stretch", {{1, 0}, {1, 1}}},
};

Anchors FindPreset(const Json& name) {
    // The table's names are in lower case, so `Top-Left` matches as well.
    const std::string wanted = ToLower(name.ToString());
    for (const Preset& preset : kPresets) {
        if (preset.name == wanted) return preset.anchors;
    }
    name.Reject("no such anchor: " + name.ToString());
}

std::vector<float> NumbersOf(const FieldValue& value) {
    std::vector<float> numbers;
    ReadField(numbers, value);
    return numbers;
}

}  // namespace

void ReadField(Anchors& field, const FieldValue& value) {
    if (value.json.IsString()) {
        field = FindPreset(value.json);
        return;
    }
    const std::vector<float> n = NumbersOf(value);
    switch (n.size()) {
        case 2: field = Anchors::At({n[0], n[1]}); break;
        // The lower left corner comes first: [0, 0, 1, 1] equals `fill`.
        case 4: field = {{n[0], n[1]}, {n[2], n[3]}}; break;
        default: value.json.Reject("expected an anchor's name, [x, y] or [minX, minY, maxX, maxY]");
    }
}

void ReadField(Insets& field, const FieldValue& value) {
    const std::vector<float> n = NumbersOf(value);
    switch (n.size()) {
        case 1: field = {n[0], n[0], n[0], n[0]}; break;
        // [8, 4] gives 8 left and right, 4 top and bottom, so Total is (16, 8).
        case 2: field = {n[0], n[1], n[0], n[1]}; break;
        case 4: field = {n[0], n[1], n[2], n[3]}; break;
        default: value.json.Reject("expected a number, [horizontal, vertical] or [left, top, right, bottom]");
    }
}
