#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

template <class... Args>
using FormatText = fmt::format_string<Args...>;

/// `Format("{}/{:02}", a, b)`. Pass a float that a player reads through `ToText` first.
template <class... Args>
std::string Format(FormatText<Args...> format, Args&&... args) {
    return fmt::vformat(format, fmt::make_format_args(args...));
}

/// Number text has no locale. A float shows up to 7 digits, a double 15, and a whole number no fraction.
std::string ToText(int value);
std::string ToText(int64_t value);
std::string ToText(float value);
std::string ToText(double value);
/// "1,234,567".
std::string ToGroupedText(int64_t value);
/// Exactly `decimals` decimals, halves away from zero.
std::string ToFixedText(double value, int decimals);
/// At most `decimals` decimals, halves away from zero.
std::string ToShortText(double value, int decimals);

/// The whole text must be the number, blanks around it aside.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseLong(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
int ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);

bool Contains(std::string_view text, std::string_view piece);
std::string_view Trim(std::string_view text);
/// Keeps empty pieces, so the result is never empty.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// These two change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// Each invalid byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
