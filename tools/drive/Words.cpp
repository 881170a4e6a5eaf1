/*
 * Cuts a script line into words by eating it from the front. The constructor trims both ends and
 * Skip drops the blanks after each piece, so rest_ is either empty or starts at the next word,
 * which AtEnd relies on. Number and Integer parse what Word returns, so a bad number is already
 * consumed when they throw.
 */
#include "drive/Words.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view word) {
    // from_chars takes no leading plus.
    if (word.starts_with('+')) word.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word has to parse: for int, 1.5 stops at the point and yields nothing. from_chars
    // also reads inf and nan, which isfinite turns away.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

Words::Words(std::string_view line) : rest_(line) {
    while (!rest_.empty() && IsBlank(rest_.back())) rest_.pop_back();
    Skip(0);
}

bool Words::NextIsNumber() const { return ParseWhole<double>(rest_.substr(0, rest_.find_first_of(" \t"))).has_value(); }

bool Words::Take(std::string_view phrase) {
    // Works on a copy, so a phrase that fails at its second word leaves the line untouched. A
    // quoted word never matches.
    Words after = *this;
    for (Words wanted(phrase); !wanted.AtEnd();) {
        if (after.AtEnd() || after.rest_.starts_with('"') || after.Word() != wanted.Word()) return false;
    }
    *this = after;
    return true;
}

std::string Words::Word() {
    if (AtEnd()) throw std::runtime_error("the line ends too soon");
    if (rest_.starts_with('"')) return QuotedWord();
    std::string word(rest_.begin(), std::ranges::find_if(rest_, IsBlank));
    Skip(word.size());
    return word;
}

double Words::Number() {
    const std::string word = Word();
    if (const auto number = ParseWhole<double>(word)) return *number;
    throw std::runtime_error("'" + word + "' is not a number");
}

int Words::Integer() {
    const std::string word = Word();
    if (const auto number = ParseWhole<int>(word)) return *number;
    throw std::runtime_error("'" + word + "' is not a whole number");
}

std::string Words::Rest() {
    if (AtEnd()) throw std::runtime_error("the line ends too soon");
    return std::exchange(rest_, "");
}

std::string Words::Text() { return rest_.starts_with('"') ? QuotedWord() : Rest(); }

void Words::Skip(size_t count) {
    while (count < rest_.size() && IsBlank(rest_[count])) ++count;
    rest_.erase(0, count);
}

std::string Words::QuotedWord() {
    std::string word;
    for (size_t i = 1; i < rest_.size(); ++i) {
        if (rest_[i] == '"') {
            Skip(i + 1);
            return word;
        }
        // A backslash that ends the line escapes nothing; the loop then runs out and the quote
        // counts as unclosed.
        const bool escaped = rest_[i] == '\\' && i + 1 < rest_.size();
        if (escaped) ++i;
        word += escaped && rest_[i] == 'n' ? '\n' : rest_[i];
    }
    throw std::runtime_error("a quote is not closed");
}
