/*
 * Gives lists signed, checked indexing and simple searches, so that callers work with int counts
 * and -1 for "not found". Single positions pass through HasIndex or IndexOf before an element is
 * touched.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <type_traits>

[[noreturn]] void ThrowBadIndex(int64_t index, size_t count);

// Shuts out whatever converts to a string_view, so the searches below do not apply to strings.
template <class List>
concept NonTextList = requires(const List& list) {
    std::size(list);
}
&&!std::is_convertible_v<List, std::string_view>;

template <class List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

template <class List, class Test>
int CountIf(const List& list, Test test) {
    return static_cast<int>(std::count_if(std::begin(list), std::end(list), test));
}

template <class List>
bool HasIndex(const List& list, int64_t index) {
    // The comparison is signed, so -1 fails instead of wrapping to a huge position. An empty list
    // has no valid index.
    return index >= 0 && index < Count(list);
}

/// Indexing that throws when the index lies outside the list.
template <class List>
decltype(auto) At(List&& list, int64_t index) {
    if (!HasIndex(list, index)) ThrowBadIndex(index, std::size(list));
    // Usually a reference into the list, which must then outlive the result.
    return list[static_cast<size_t>(index)];
}

/// The position of the first equal element, or -1.
template <NonTextList List, class Value>
int IndexOf(const List& list, const Value& value) {
    const auto found = std::find(std::begin(list), std::end(list), value);
    return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

template <NonTextList List, class Value>
bool Contains(const List& list, const Value& value) {
    return IndexOf(list, value) >= 0;
}

template <class List>
void RemoveAt(List& list, int64_t index) {
    // Checked first, because erasing outside the list is undefined.
    if (!HasIndex(list, index)) ThrowBadIndex(index, std::size(list));
    list.erase(list.begin() + index);
}

/// Removes the first equal element and tells whether there was one.
template <NonTextList List, class Value>
bool RemoveFirst(List& list, const Value& value) {
    const int index = IndexOf(list, value);
    // Later equal elements stay.
    if (index >= 0) list.erase(list.begin() + index);
    return index >= 0;
}
