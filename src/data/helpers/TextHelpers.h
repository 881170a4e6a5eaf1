#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/DateTime.h"

std::string ToString_yyyyMMddHHmmss(DateTime date);
/// A countdown in rich text with large gold digits. Days count as hours; `ignoreHour` drops a zero hour.
std::string ToStringHHMMSS(TimeSpan span, bool ignoreHour);
/// "2d 03:04:05", without the days when there are none.
std::string ToStringDDHHMMSS(TimeSpan span);
/// Empty for 0 and below.
std::string ToRoman(int number);

struct RichTextVar {
    std::string tag;
    std::string value;
};
/// The first "<varName=value>" of the text; both parts are empty when there is none.
RichTextVar ReplaceRichTextVar(std::string_view text, std::string_view varName);
/// Replaces each run of characters outside `allowedChars`, which may hold ranges, as in "0-9a-z_".
std::string ReplaceSpecialChars(std::string_view text, std::string_view allowedChars, std::string_view replaceTo);
/// Replaces each character of `chars` in turn.
std::string ReplaceIn(std::string_view text, std::string_view chars, std::string_view newValue);
/// Both throw on an empty text.
std::string ToUpperFirstLetter(std::string_view text);
std::string ToUpperFirstLetterWithSpaces(std::string_view text);
std::string ToLongString(const std::vector<std::string>& texts);
std::string ToColorTagged(std::string_view text, std::string_view color);
bool In(std::string_view text, std::initializer_list<std::string_view> values);

/// Between a colour and "RRGGBB".
Color ToColor(std::string_view color);
std::string ToHex(Color color);
