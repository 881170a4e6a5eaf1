/*
 * Replaces `$(...)` in template values with the result of the expression inside. `Fill` walks
 * lists and maps and passes texts to `FillText`, which starts an `Expression` after each opening;
 * both share one view of the text, so parsing also moves the caller forward. Names go to `Look`,
 * which tries this scope and then the outer ones. The outer scope is held by plain pointer and
 * must outlive this one.
 */
#include "engine/scene/Parameters.h"

#include <cmath>

#include "engine/core/Error.h"

namespace {

constexpr std::string_view kOpening = "$(";

// The dot belongs to a word, so `0.5` and `unit.level` are each read in one piece. The cast is
// needed because `isalnum` is undefined for negative values, which a plain `char` can hold.
bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }

// Whole results become integers: 6 / 2 gives the integer 3, while 7 / 2 stays 3.5. Below 1e15 a
// double holds whole numbers exactly and the cast cannot overflow; infinity and NaN fail the test
// and stay doubles.
Json NumberOf(double value) {
    const bool isWhole = value == std::floor(value) && std::abs(value) < 1e15;
    return isWhole ? Json(static_cast<int64_t>(value)) : Json(value);
}

}  // namespace

/// Reads arithmetic over parameters and numbers, from just inside a bracket to just past its partner.
class Parameters::Expression {
public:
    Expression(const Parameters& parameters, std::string_view& text) : parameters_(parameters), text_(text) {}

    Json ReadBracket() {
        if (++depth_ > Json::kMaxDepth) ThrowError("brackets nested too deeply");
        const Json value = ReadSum();
        if (!Take(')')) ThrowError("expected a closing bracket");
        return value;
    }

private:
    // Spaces are skipped even when the symbol does not follow. `ReadOperand` relies on this to
    // find its word at the very start of the text.
    bool Take(char symbol) {
        while (text_.starts_with(' ')) text_.remove_prefix(1);
        if (!text_.starts_with(symbol)) return false;
        text_.remove_prefix(1);
        return true;
    }

    // Works from left to right, so 10 - 4 - 3 is 6 and then 3. Products are read whole first, so 2
    // + 3 * 4 is 14. A value with no operator after it is returned untouched, which lets `$(name)`
    // yield a list or a map.
    Json ReadSum() {
        Json value = ReadProduct();
        while (true) {
            if (Take('+')) {
                value = NumberOf(value.ToDouble() + ReadProduct().ToDouble());
            } else if (Take('-')) {
                value = NumberOf(value.ToDouble() - ReadProduct().ToDouble());
            } else {
                return value;
            }
        }
    }

    Json ReadProduct() {
        Json value = ReadSigned();
        while (true) {
            if (Take('*')) {
                value = NumberOf(value.ToDouble() * ReadSigned().ToDouble());
            } else if (Take('/')) {
                value = NumberOf(value.ToDouble() / ReadSigned().ToDouble());
            } else if (Take('%')) {
                // `fmod` accepts fractions and keeps the sign of the left side: 7.5 % 2 is 1.5,
                // and -7 % 3 is -1.
                value = NumberOf(std::fmod(value.ToDouble(), ReadSigned().ToDouble()));
            } else {
                return value;
            }
        }
    }

    Json ReadSigned() { return Take('-') ? NumberOf(-ReadOperand().ToDouble()) : ReadOperand(); }

    Json ReadOperand() {
        if (Take('(')) return ReadBracket();
        const std::string_view word(text_.begin(), std::ranges::find_if_not(text_, IsWordCharacter));
        text_.remove_prefix(word.size());
        const std::optional<double> number = TryParseDouble(word);
        // A word that parses as a number is never looked up, so a parameter with such a name
        // cannot be reached.
        return number ? NumberOf(*number) : parameters_.Look(word);
    }

    const Parameters& parameters_;
    std::string_view& text_;
    int depth_ = 0;
};

Json Parameters::Fill(const Json& value) const {
    if (value.IsString()) return FillText(value);
    if (!value.IsArray() && !value.IsObject()) return value;

    // Filled members gather here, and a new list or map is built only if one of them changed.
    std::vector<Json> members = value.Values();
    bool changed = false;
    for (Json& member : members) {
        const Json filled = Fill(member);
        changed |= !filled.IsSame(member);
        member = filled;
    }
    if (!changed) return value;

    const Json copy = value.IsArray() ? Json::Array() : Json::Object();
    copy.SetOrigin(value.GetOrigin());
    for (const Json& member : members) {
        // The count so far serves as the index of the next key: once two members are set, the
        // third takes the key at index 2.
        value.IsArray() ? copy.Add(member) : copy.Set(value.GetKeyByIndex(copy.Count()), member);
    }
    return copy;
}

Json Parameters::FillText(const Json& text) const {
    const std::string written = text.ToString();
    if (!Contains(written, kOpening)) return text;

    Json result = nullptr;
    try {
        std::string spliced;
        std::string_view rest = written;
        for (size_t at; (at = rest.find(kOpening)) != std::string_view::npos;) {
            // The sizes tell the first round from later ones: in `$(a)$(b)` the second opening is
            // also at 0 of what is left. Only a text that is one `$(...)` from end to end keeps
            // the type of its value; the rest become text.
            const bool beginsText = at == 0 && rest.size() == written.size();
            spliced += rest.substr(0, at);
            rest.remove_prefix(at + kOpening.size());
            result = Expression(*this, rest).ReadBracket();
            if (beginsText && rest.empty()) {
                // A value that already names a file keeps its origin; a computed one takes that of
                // the text.
                if (!result.GetOrigin().file) result.SetOrigin(text.GetOrigin());
                return result;
            }
            // A text built from an unset parameter is unset too.
            if (result.IsNull()) return result;
            spliced += result.ToString();
        }
        result = spliced.append(rest);
    } catch (const Error& error) {
        text.Reject(Format("in \"{}\": {}", written, error.what()));
    }
    result.SetOrigin(text.GetOrigin());
    return result;
}

Json Parameters::Look(std::string_view path) const {
    const std::vector<std::string> steps = Split(path, '.');
    // The first step alone picks the scope: if `unit` is set here, `unit.level` is not sought
    // further out, even when this `unit` has no level.
    if (!values_.ContainsKey(steps.front())) {
        if (!outer_) Fail("unknown parameter \"{}\"", steps.front());
        return outer_->Look(path);
    }
    Json value = values_;
    // The walk starts at the map of parameters itself, so the first step is looked up like the
    // rest.
    for (const std::string& step : steps) value = value.IsArray() ? value[ParseInt(step)] : value.Get(step);
    return value;
}
