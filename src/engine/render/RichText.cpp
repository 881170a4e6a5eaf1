/*
 * Splits a text into characters that carry the colour and size in force where they stand.
 * ReadRichText walks the decoded text, and at each "<" asks ReadTag whether a tag begins there.
 * Colour and size tags change their own stack, other tags are dropped, and anything else becomes a
 * character with the tops of both stacks.
 */
#include "engine/render/RichText.h"

#include "engine/core/Strings.h"

namespace {

constexpr double kLargestSize = 1000;

struct Tag {
    std::string name;
    std::string value;
    bool closes = false;
    size_t length = 0;
};

bool IsLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsValuePart(char32_t c) { return IsLetter(c) || (c >= '0' && c <= '9') || c == '#' || c == '.' || c == '"'; }

/// The tag that `text` begins with. One of ours counts even when its ">" is missing.
std::optional<Tag> ReadTag(std::u32string_view text) {
    size_t at = 0;
    // Steps over `c` if it comes next, and tells whether it did.
    const auto skip = [&](char32_t c) { return at < text.size() && text[at] == c && ++at; };
    const auto take = [&](bool (*belongs)(char32_t)) {
        const size_t start = at;
        while (at < text.size() && belongs(text[at])) ++at;
        // Lower case, so <COLOR=Red> works as well.
        return ToLower(EncodeUtf8(text.substr(start, at - start)));
    };
    if (!skip('<')) return std::nullopt;

    Tag tag;
    tag.closes = skip('/');
    tag.name = take(IsLetter);
    if (skip('=')) tag.value = Replace(take(IsValuePart), "\"", "");
    const bool isOurs = tag.name == "color" || tag.name == "size";
    const size_t end = text.find_first_of(U"<>\n", at);
    // Our tags may hold stray text before the ">", as in <color=red x>; an unknown one must close
    // right after what was read. So <b> is a tag, while <b x> and <3> stay as text.
    const bool isClosed = end != text.npos && text[end] == '>' && (isOurs || end == at);
    if (!isOurs && (!isClosed || tag.name.empty())) return std::nullopt;
    // An unclosed tag of ours ends where its value does: "<size=20 hi" leaves " hi".
    tag.length = isClosed ? end + 1 : at;
    return tag;
}

std::optional<float> ReadSize(std::string_view value) {
    const std::optional<double> size = TryParseDouble(value);
    // Written as a negation so that NaN is refused too.
    if (!size || !(*size > 0 && *size <= kLargestSize)) return std::nullopt;
    return static_cast<float>(*size);
}

/// The values of the open tags of one name. A tag with a bad value keeps the one around it.
template <class T>
class TagStack {
public:
    std::optional<T> Top() const { return values_.empty() ? std::nullopt : values_.back(); }
    void Apply(const Tag& tag, std::optional<T> value) {
        // A bad value still pushes an entry, or its closing tag would end the outer one. In
        // <size=20><size=x>a</size>b, both letters have size 20.
        if (!tag.closes) return values_.push_back(value ? value : Top());
        // A closing tag with nothing open is ignored.
        if (!values_.empty()) values_.pop_back();
    }

private:
    std::vector<std::optional<T>> values_;
};

}  // namespace

std::vector<MarkedCharacter> ReadRichText(std::string_view text) {
    const std::u32string codes = DecodeUtf8(text);
    std::vector<MarkedCharacter> characters;
    TagStack<Color> colors;
    TagStack<float> sizes;
    for (std::u32string_view rest = codes; !rest.empty();) {
        const std::optional<Tag> tag = rest.front() == '<' ? ReadTag(rest) : std::nullopt;
        if (!tag) {
            characters.push_back({rest.front(), colors.Top(), sizes.Top()});
        } else if (tag->name == "color") {
            // Each name has its own stack, so colour and size tags may overlap without nesting
            // properly. Apply ignores the value of a closing tag.
            colors.Apply(*tag, Color::Parse(tag->value));
        } else if (tag->name == "size") {
            sizes.Apply(*tag, ReadSize(tag->value));
        }
        rest.remove_prefix(tag ? tag->length : 1);
    }
    return characters;
}

std::vector<MarkedCharacter> ReadPlainText(std::string_view text) {
    std::vector<MarkedCharacter> characters;
    for (const char32_t code : DecodeUtf8(text)) characters.push_back({code});
    return characters;
}
