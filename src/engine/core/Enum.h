#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/ForEach.h"

struct EnumEntry {
    std::string_view name;
    int value;
};

/// Written after an enum, gives it names for `EnumName`, `ParseEnum` and templates:
/// `ENUM_NAMES(GameType, Training, Story, Versus);`. Use it outside any class.
#define ENUM_NAMES(Type, ...)                                                        \
    inline std::span<const EnumEntry> EntriesOf(Type) {                              \
        using Named = Type;                                                          \
        static constexpr EnumEntry kEntries[] = {FOR_EACH(ENUM_ENTRY, __VA_ARGS__)}; \
        return kEntries;                                                             \
    }                                                                                \
    static_assert(std::is_enum_v<Type>)
#define ENUM_ENTRY(name) {#name, static_cast<int>(Named::name)},

template <class E>
concept NamedEnum = requires(E value) {
    EntriesOf(value);
};

/// The value's name, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const EnumEntry& entry : EntriesOf(value)) {
        if (entry.value == static_cast<int>(value)) return std::string(entry.name);
    }
    return ToText(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> TryParseEnum(std::string_view name) {
    for (const EnumEntry& entry : EntriesOf(E{})) {
        if (entry.name == name) return static_cast<E>(entry.value);
    }
    return std::nullopt;
}

template <NamedEnum E>
E ParseEnum(std::string_view name) {
    if (const std::optional<E> value = TryParseEnum<E>(name)) return *value;
    Fail("\"{}\" names no value of this enumeration", name);
}

/// Every value, in the order of `ENUM_NAMES`.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumEntry& entry : EntriesOf(E{})) values.push_back(static_cast<E>(entry.value));
    return values;
}
