/*
 * Turns values into display text and edits strings, without keeping any state. The time, Roman
 * numeral and colour functions build new text from numbers. The character filters share one small
 * matcher for classes such as "0-9a-z_", which works byte by byte. Inputs are views and are never
 * changed; the edited text is returned as a new string.
 */
#include "data/helpers/TextHelpers.h"

#include "data/Utils.h"
#include "engine/Engine.h"

namespace {

struct RomanSymbol {
    int value;
    std::string_view letters;
};
// Runs from high to low and lists the subtractive pairs as symbols of their own, so `ToRoman`
// needs no special case for 4 or 9.
constexpr RomanSymbol kRomanSymbols[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
                                         {90, "XC"},  {50, "L"},   {40, "XL"}, {10, "X"},   {9, "IX"},
                                         {5, "V"},    {4, "IV"},   {1, "I"}};

std::string GoldDigits(int number) { return Format("<size=50><color=#ffd570>{:02}</color></size>", number); }

bool IsInClass(char c, std::string_view characterClass) {
    for (size_t i = 0; i < characterClass.size(); ++i) {
        // A dash makes a range only with a character on both sides. In "0-9a-z_" the underscore
        // stands alone, and in "a-" the dash is an ordinary character.
        const bool isRange = i + 2 < characterClass.size() && characterClass[i + 1] == '-';
        const char first = characterClass[i];
        if (isRange) i += 2;
        if (c >= first && c <= characterClass[i]) return true;
    }
    return false;
}

}  // namespace

std::string ToString_yyyyMMddHHmmss(DateTime date) { return date.ToString("yyyyMMddHHmmss"); }

std::string ToStringHHMMSS(TimeSpan span, bool ignoreHour) {
    // One day and two hours show as 26 hours, since this format has no place for days.
    const int hours = span.Days() * 24 + span.Hours();
    const std::string hourPart = hours <= 0 && ignoreHour ? "" : GoldDigits(hours) + "h   ";
    return hourPart + GoldDigits(span.Minutes()) + "m   " + GoldDigits(span.Seconds()) + "s";
}

std::string ToStringDDHHMMSS(TimeSpan span) {
    const std::string dayPart = span.Days() >= 1 ? Format("{}d ", span.Days()) : "";
    return Format("{}{:02}:{:02}:{:02}", dayPart, span.Hours(), span.Minutes(), span.Seconds());
}

std::string ToRoman(int number) {
    std::string roman;
    for (const RomanSymbol& symbol : kRomanSymbols) {
        // Takes the largest symbol that still fits, as often as it fits: 1994 gives M, CM, XC and
        // IV, so "MCMXCIV". Zero and negative numbers never enter the loop.
        for (; number >= symbol.value; number -= symbol.value) roman += symbol.letters;
    }
    return roman;
}

RichTextVar ReplaceRichTextVar(std::string_view text, std::string_view varName) {
    const std::string opening = Format("<{}=", varName);
    const size_t start = text.find(opening);
    // When the opening is missing, `start` is `npos` and this search finds nothing either, so one
    // test covers both a missing tag and one that is never closed. For "<size=50>" and "size", the
    // value starts at 6 and ends before 8, which gives "50".
    const size_t end = text.find('>', start);
    if (end == std::string_view::npos) return {};
    const size_t valueStart = start + opening.size();
    return {std::string(text.substr(start, end + 1 - start)), std::string(text.substr(valueStart, end - valueStart))};
}

std::string ReplaceSpecialChars(std::string_view text, std::string_view allowedChars, std::string_view replaceTo) {
    std::string result;
    // Starts as true so that a disallowed run at the very beginning is replaced as well. With "_"
    // as the replacement, "a!!b" becomes "a_b".
    bool wasAllowed = true;
    for (const char c : text) {
        const bool isAllowed = IsInClass(c, allowedChars);
        if (isAllowed) {
            result += c;
        } else if (wasAllowed) {
            result += replaceTo;
        }
        wasAllowed = isAllowed;
    }
    return result;
}

std::string ReplaceIn(std::string_view text, std::string_view chars, std::string_view newValue) {
    std::string result(text);
    // Decoding first keeps a character of several bytes whole. The replacements run one after
    // another, so a later character is also replaced inside a `newValue` inserted earlier.
    for (const char32_t c : DecodeUtf8(chars)) result = Replace(result, EncodeUtf8({&c, 1}), newValue);
    return result;
}

std::string ToUpperFirstLetter(std::string_view text) {
    if (text.empty()) ThrowBadIndex(0, 0);
    return ToUpper(text.substr(0, 1)).append(text.substr(1));
}

std::string ToUpperFirstLetterWithSpaces(std::string_view text) {
    std::string spaced;
    for (const char c : ToUpperFirstLetter(text)) {
        // No space goes before the first letter or after an existing space. "helloWorld" becomes
        // "Hello World", but "ABC" becomes "A B C".
        if (IsInClass(c, "A-Z") && !spaced.empty() && spaced.back() != ' ') spaced += ' ';
        spaced += c;
    }
    return spaced;
}

std::string ToLongString(const std::vector<std::string>& texts) { return Join(texts, ","); }

std::string ToColorTagged(std::string_view text, std::string_view color) { return Format("[{}]{}[-]", color, text); }

bool In(std::string_view text, std::initializer_list<std::string_view> values) { return Contains(values, text); }

Color ToColor(std::string_view color) { return Utils::HexToRGB(color); }

std::string ToHex(Color color) {
    // Clamping keeps each channel within 0 to 255, and so at exactly two digits. Alpha is dropped.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return Format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}
