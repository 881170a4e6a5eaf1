/*
 * Turns JSON text into a tree of Json values that know their lines, and writes such a tree back as
 * compact or indented text. Parsing checks the nesting first, then lets nlohmann's parser drive a
 * builder, which moves its own cursor over the same text by one token per event. An event that
 * skipped its token would shift the line of everything after it. Writing is a single recursion
 * under the same depth limit.
 */
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/core/JsonNode.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Builds the tree from the parser's events. The lower-case names are the parser's.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    TreeBuilder(std::string_view text, std::string_view file) : text_(text), file_(Json::InternFile(file)) {
        // The parser skips this mark silently. Left in, it would be taken for the start of the
        // first token, and `{"a"` behind it would be swallowed whole.
        if (text_.starts_with(kByteOrderMark)) cursor_ = kByteOrderMark.size();
    }

    Json Root() const { return root_; }

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put(value); }
    bool number_unsigned(uint64_t value) override {
        // Whole numbers without a minus sign arrive here. 9223372036854775808 is one too large for
        // int64_t, so it becomes a real and may lose its last digits.
        return std::in_range<int64_t>(value) ? Put(static_cast<int64_t>(value)) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    // One name is enough at any depth: a nested container is stored under it before its own keys
    // overwrite it.
    bool key(std::string& name) override {
        NextToken();
        key_ = std::move(name);
        return true;
    }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception& error) override {
        // The text opens with a bracketed id, which is cut off at the first space. Without a
        // space, npos + 1 is 0 and the whole message stays.
        const std::string_view message = error.what();
        FailAt(position, message.substr(message.find(' ') + 1));
    }

    /// The parser does not say where it is until it fails, so depth is measured beforehand.
    void RefuseDeepNesting() const {
        int depth = 0;
        bool inText = false;
        for (size_t at = 0; at < text_.size(); ++at) {
            const char c = text_[at];
            if (c == '"') inText = !inText;
            // Steps over the escaped character, so that `\"` does not end the string and the
            // second half of `\\` does not escape the closing quote.
            if (c == '\\') ++at;
            if (!inText) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
            if (depth > Json::kMaxDepth) FailAt(at, "nested too deeply");
        }
    }

private:
    [[noreturn]] void FailAt(size_t position, std::string_view message) const {
        const auto line = std::ranges::count(text_.substr(0, position), '\n') + 1;
        throw FileError(Format("{}:{}: {}", *file_, line, message), *file_);
    }
    /// The parser reports tokens in the order of the text, so one pass beside it finds the line of each.
    void NextToken() {
        // Keeps `line_` the line of `cursor_` by counting the line breaks passed; `end` must not
        // lie before the cursor.
        const auto skip = [&](size_t end) {
            line_ += static_cast<int>(std::count(text_.begin() + cursor_, text_.begin() + end, '\n'));
            cursor_ = end;
        };
        skip(std::min(text_.find_first_not_of(" \t\r\n,:", cursor_), text_.size()));
        // A bracket is one character long. A string runs past its closing quote, with an escape
        // taken as two characters. Any other token stops before a separator or closing bracket, so
        // `12]` leaves the `]` for Close.
        size_t end = cursor_ + 1;
        if (cursor_ < text_.size() && text_[cursor_] == '"') {
            while (end < text_.size() && text_[end] != '"') end += text_[end] == '\\' ? 2 : 1;
            ++end;
        } else if (cursor_ < text_.size() && std::string_view("{}[]").find(text_[cursor_]) == std::string_view::npos) {
            end = text_.find_first_of(" \t\r\n,:]}", cursor_);
        }
        // Taken before the token is skipped, so it is the line where the token begins.
        tokenLine_ = line_;
        skip(std::min(end, text_.size()));
    }
    bool Put(const Json& value) {
        NextToken();
        value.SetOrigin({file_, tokenLine_});
        if (open_.empty()) {
            root_ = value;
        } else if (open_.back().IsArray()) {
            open_.back().Add(value);
        } else {
            open_.back().Set(key_, value);
        }
        return true;
    }
    bool Open(const Json& container) {
        // The container joins its parent while still empty and is filled through the handle in
        // `open_`, which shares its node. Pushed first, it would be added to itself.
        Put(container);
        open_.push_back(container);
        return true;
    }
    bool Close() {
        NextToken();
        open_.pop_back();
        return true;
    }

    std::string_view text_;
    const std::string* file_;
    size_t cursor_ = 0;
    int line_ = 1;
    int tokenLine_ = 1;
    Json root_ = nullptr;
    // Containers begun but not ended, innermost last. While it is empty, the next value is the
    // root.
    std::vector<Json> open_;
    std::string key_;
};

void WriteEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out.append(1, '\\').append(1, c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (static_cast<unsigned char>(c) < ' ') {
            out += Format("\\u{:04x}", static_cast<int>(c));
        } else {
            out += c;
        }
    }
}

/// Invalid UTF-8 is mended on the way out, because the parser would refuse the whole document for it.
void WriteText(std::string& out, std::string_view text) {
    const bool isAscii = std::ranges::all_of(text, [](char c) { return (c & 0x80) == 0; });
    out += '"';
    isAscii ? WriteEscaped(out, text) : WriteEscaped(out, EncodeUtf8(DecodeUtf8(text)));
    out += '"';
}

/// Always with a fraction or an exponent, so that it reads back as the same kind.
void WriteReal(std::string& out, double value) {
    char buffer[32];
    const std::string_view digits(buffer, std::to_chars(std::begin(buffer), std::end(buffer), value).ptr);
    out += digits;
    // 5.0 comes out of to_chars as `5` and needs the suffix; `1e+30` does not.
    if (digits.find_first_of(".e") == std::string_view::npos) out += ".0";
}

}  // namespace

Json Json::Parse(std::string_view text, std::string_view file) {
    TreeBuilder builder(text, file);
    // Must precede the parse, since the builder sets no limit itself. The result of sax_parse can
    // be ignored because a syntax error throws.
    builder.RefuseDeepNesting();
    nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    return builder.Root();
}

std::string Json::ToJson() const {
    std::string out;
    Write(out, 0, false);
    return out;
}

std::string Json::ToPrettyJson() const {
    std::string out;
    Write(out, 0, true);
    return out;
}

void Json::Write(std::string& out, int depth, bool pretty) const {
    switch (GetKind()) {
        case Kind::Null: out += "null"; return;
        case Kind::Bool: out += node_->integer ? "true" : "false"; return;
        case Kind::Integer: out += ToText(node_->integer); return;
        case Kind::Real: return WriteReal(out, node_->real);
        case Kind::Text: return WriteText(out, node_->text);
        default: break;
    }
    // Only containers get here. Handles can form a cycle, and this limit is what ends the
    // recursion then.
    if (depth >= kMaxDepth) ThrowError("a JSON value is nested too deeply, or holds itself");

    const auto breakLine = [&](int indent) {
        if (pretty) out.append(1, '\n').append(static_cast<size_t>(indent) * 2, ' ');
    };
    out += IsArray() ? '[' : '{';
    for (size_t i = 0; i < node_->values.size(); ++i) {
        if (i > 0) out += ',';
        breakLine(depth + 1);
        if (IsObject()) {
            WriteText(out, node_->keys[i]);
            out += pretty ? ": " : ":";
        }
        node_->values[i].Write(out, depth + 1, pretty);
    }
    // An empty container stays `[]` or `{}` even in pretty form.
    if (!node_->values.empty()) breakLine(depth);
    out += IsArray() ? ']' : '}';
}
