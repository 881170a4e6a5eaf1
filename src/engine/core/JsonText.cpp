#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/core/JsonNode.h"

namespace {

/// Builds the tree from the parser's events. The lower-case names are the parser's.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    TreeBuilder(std::string_view text, std::string_view file) : text_(text), file_(Json::InternFile(file)) {}

    Json Root() const { return root_; }

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put(value); }
    bool number_unsigned(uint64_t value) override {
        return std::in_range<int64_t>(value) ? Put(static_cast<int64_t>(value)) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool key(std::string& name) override {
        key_ = std::move(name);
        return true;
    }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception& error) override {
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
            if (c == '\\') ++at;
            if (!inText) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
            if (depth > Json::kMaxDepth) FailAt(at, "nested too deeply");
        }
    }

private:
    [[noreturn]] void FailAt(size_t position, std::string_view message) const {
        Fail("{}:{}: {}", *file_, std::ranges::count(text_.substr(0, position), '\n') + 1, message);
    }
    bool Put(const Json& value) {
        value.SetOrigin({file_});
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
        Put(container);
        open_.push_back(container);
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    std::string_view text_;
    const std::string* file_;
    Json root_ = nullptr;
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
    if (digits.find_first_of(".e") == std::string_view::npos) out += ".0";
}

}  // namespace

Json Json::Parse(std::string_view text, std::string_view file) {
    TreeBuilder builder(text, file);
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
    if (!node_->values.empty()) breakLine(depth);
    out += IsArray() ? ']' : '}';
}
