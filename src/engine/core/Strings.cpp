/*
 * Turns numbers into text and back, and edits and transcodes UTF-8 strings, without shared state.
 * Parsing runs through TryParse, which reports failure as an empty optional; the Parse functions
 * pass that to Demand, which raises the error. Formatting ends in Format or std::to_string, and
 * the grouped and short forms then edit the finished text. Case changes and trimming work on
 * single bytes, while the two transcoders at the end work on whole characters.
 */
#include "engine/core/Strings.h"

#include <charconv>
#include <cmath>

#include "engine/core/Error.h"

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes no leading plus, so one is dropped here. "+-5" keeps its plus and so
    // fails; without that check it would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character it can't use, so "12px" gives 12 with `end`
    // at the 'p'; comparing `end` rejects that. Empty and out-of-range text fail through `status`.
    if (status != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Relies on Fail not returning, since the optional is dereferenced straight after.
template <class Number>
Number Demand(std::optional<Number> value, std::string_view text, std::string_view kind) {
    if (!value) Fail("\"{}\" does not read as {}", text, kind);
    return *value;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& letter : result) {
        // Bytes of multi-byte UTF-8 characters lie outside both letter ranges and pass through
        // unchanged. For 'Q' to lower: 81 - 65 + 97 = 113, 'q'.
        if (letter >= from && letter < from + 26) letter = static_cast<char>(letter - from + to);
    }
    return result;
}

/// The character at the front of `text` and its length in bytes.
std::pair<char32_t, size_t> DecodeFirst(std::string_view text) {
    static constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {lead, 1};
    // The lead byte tells the length; 0 marks a byte that can't lead, such as a continuation byte
    // (0x80 to 0xBF).
    const size_t length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    // A failure consumes one byte only, so decoding resumes at the very next byte and a valid
    // character after a broken one is kept.
    if (length == 0 || length > text.size()) return {kReplacementCharacter, 1};

    // The mask keeps the lead's payload bits: 0x0F for length 3. E2 82 AC gives 2, then 0x82, then
    // 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((text[i] & 0xC0) != 0x80) return {kReplacementCharacter, 1};
        code = code << 6 | (text[i] & 0x3F);
    }
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    // Refuses overlong forms too: C0 80 would decode to 0, below the 0x80 that two bytes must
    // reach.
    if (code < kSmallestOfLength[length] || code > 0x10FFFF || isSurrogate) return {kReplacementCharacter, 1};
    return {code, length};
}

}  // namespace

std::string ToText(int value) { return std::to_string(value); }

std::string ToText(int64_t value) { return std::to_string(value); }

// Adding zero turns a negative zero into a plain one.
std::string ToText(float value) { return Format("{:.7G}", value + 0.0f); }

std::string ToText(double value) { return Format("{:.15G}", value + 0.0); }

std::string ToGroupedText(int64_t value) {
    std::string text = ToText(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Working from the right keeps the positions still to come valid. "1234567" takes commas at 4
    // and 1; "-123456" takes one at 4 and stops at 1, so none follows the minus sign.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
    return text;
}

std::string ToFixedText(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Rounded before formatting, because the formatter sends exact halves to the even digit: 0.125
    // at two decimals would print 0.12, but here 12.5 rounds to 13 and gives 0.13. Adding zero
    // keeps -0.001 from printing as "-0.00".
    return Format("{:.{}f}", std::round(value * scale) / scale + 0.0, decimals);
}

std::string ToShortText(double value, int decimals) {
    std::string text = ToFixedText(value, decimals);
    // Without a decimal point the zeros are part of the whole number: stripping "100" would leave
    // "1".
    if (!Contains(text, ".")) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }

std::optional<int64_t> TryParseLong(std::string_view text) { return TryParse<int64_t>(text); }

std::optional<double> TryParseDouble(std::string_view text) {
    const std::optional<double> value = TryParse<double>(text);
    // from_chars also accepts "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

int ParseInt(std::string_view text) { return Demand(TryParseInt(text), text, "an int"); }

int64_t ParseLong(std::string_view text) { return Demand(TryParseLong(text), text, "a long"); }

float ParseFloat(std::string_view text) {
    // Read directly as a float, so a number too large for one, such as 1e39, fails instead of
    // becoming infinite.
    const std::optional<float> value = TryParse<float>(text);
    return Demand(value && std::isfinite(*value) ? value : std::nullopt, text, "a number");
}

bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != std::string_view::npos; }

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Each round cuts off a piece and its separator; what remains after the last separator is
    // added below. "a,,b" gives "a", "" and "b".
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) text.append(i > 0 ? separator : "").append(pieces[i]);
    return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever without shortening `text`, hence the check.
    // Inserted text isn't searched again, so `to` may contain `from`.
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    while (!text.empty()) {
        const auto [code, length] = DecodeFirst(text);
        result += code;
        // `length` is at least 1 even for invalid bytes, so the loop ends.
        text.remove_prefix(length);
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    static constexpr unsigned char kLeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
    std::string result;
    for (const char32_t code : text) {
        const int followers = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // The lead byte carries the bits left above the followers' six each. 0x20AC has two
        // followers: 0xE0 | 2 gives E2, then the loop adds 82 and AC.
        result += static_cast<char>(kLeadMarks[followers] | code >> 6 * followers);
        for (int i = followers - 1; i >= 0; --i) result += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return result;
}
