#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

/// Layers sort objects for cameras and casts. They are known by name and numbered at first use; 0 is "Default".
class Layers {
public:
    static int Id(std::string_view name);
    static const std::string& Name(int id);
};

/// A set of layers. Starts empty. In a template: a list of layer names, or `all`.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);
    static constexpr LayerMask Only(int layer) { return {1u << (layer & 31)}; }

    constexpr bool Has(int layer) const { return (bits & Only(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};
