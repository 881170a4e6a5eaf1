/*
 * Reads one YAML document into a Json tree by pulling libyaml events and descending recursively.
 * The reader holds one current event: ReadValue starts on the first event of a value and returns
 * on its last, and the caller advances from there. Whatever is needed from an event must be copied
 * out before the next Advance, which frees it. An empty stream gives null.
 */
#include <yaml.h>

#include <map>

#include "engine/core/Error.h"
#include "engine/core/Json.h"

namespace {

// An absent anchor is a null pointer and becomes empty text.
std::string TextOf(const yaml_char_t* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

/// An unquoted scalar is null, a bool or a number where it looks like one.
Json PlainValue(const std::string& text) {
    if (text.empty() || text == "null" || text == "~") return nullptr;
    if (text == "true" || text == "false") return text == "true";
    // Whole numbers are tried first, so `12` is an integer and `12.5` a real. Words such as `yes`
    // stay text.
    if (const std::optional<int64_t> whole = TryParseLong(text)) return *whole;
    if (const std::optional<double> real = TryParseDouble(text)) return *real;
    return text;
}

class YamlReader {
public:
    YamlReader(std::string_view text, std::string_view file) : file_(Json::InternFile(file)) {
        yaml_parser_initialize(&parser_);
        // An empty view may hold a null pointer, which libyaml asserts against. The parser reads
        // the bytes in place, so the text must outlive the reader.
        const char* const bytes = text.empty() ? "" : text.data();
        yaml_parser_set_input_string(&parser_, reinterpret_cast<const yaml_char_t*>(bytes), text.size());
    }
    YamlReader(const YamlReader&) = delete;
    ~YamlReader() {
        yaml_event_delete(&event_);
        yaml_parser_delete(&parser_);
    }

    Json ReadDocument() {
        // The events run: stream start, document start (or stream end when there is nothing), the
        // value, document end, stream end. Another document start in the last place is refused.
        Advance();
        if (Advance() == YAML_STREAM_END_EVENT) return nullptr;
        Advance();
        const Json document = ReadValue(0);
        Advance();
        if (Advance() != YAML_STREAM_END_EVENT) Refuse("a file holds one document");
        return document;
    }

private:
    yaml_event_type_t Advance() {
        yaml_event_delete(&event_);
        if (!yaml_parser_parse(&parser_, &event_)) {
            Fail("{}:{}: {}", *file_, parser_.problem_mark.line + 1, parser_.problem ? parser_.problem : "bad YAML");
        }
        return event_.type;
    }

    int Line() const { return static_cast<int>(event_.start_mark.line) + 1; }

    [[noreturn]] void Refuse(std::string_view message) const { Fail("{}:{}: {}", *file_, Line(), message); }

    /// Reads the value that the current event begins.
    Json ReadValue(int depth) {
        // Tested before the kind is known, so a scalar at this depth is refused too.
        if (depth >= Json::kMaxDepth) Refuse("nested too deeply");
        if (event_.type == YAML_ALIAS_EVENT) return ReadAlias();

        // The line and the anchor are taken now, because reading a list or map moves `event_` on
        // to its end.
        const int line = Line();
        const bool isScalar = event_.type == YAML_SCALAR_EVENT;
        const bool isList = event_.type == YAML_SEQUENCE_START_EVENT;
        const std::string anchor = TextOf(isScalar ? event_.data.scalar.anchor
                                          : isList ? event_.data.sequence_start.anchor
                                                   : event_.data.mapping_start.anchor);
        const Json value = isScalar ? ReadScalar() : isList ? ReadList(depth) : ReadMap(depth);
        value.SetOrigin({file_, line});
        // Stored only once the value is complete, so an alias cannot reach the value it stands in,
        // and no cycle arises. A repeated anchor replaces the earlier one for the aliases that
        // follow.
        if (!anchor.empty()) anchors_.insert_or_assign(anchor, value);
        return value;
    }

    Json ReadAlias() const {
        const auto found = anchors_.find(TextOf(event_.data.alias.anchor));
        if (found == anchors_.end()) Refuse("unknown anchor");
        return found->second;
    }

    Json ReadScalar() const {
        const std::string text = TextOf(event_.data.scalar.value);
        // Quoted and block scalars stay text: `"12"` is not a number.
        return event_.data.scalar.style == YAML_PLAIN_SCALAR_STYLE ? PlainValue(text) : Json(text);
    }

    Json ReadList(int depth) {
        const Json list = Json::Array();
        while (Advance() != YAML_SEQUENCE_END_EVENT) list.Add(ReadValue(depth + 1));
        return list;
    }

    Json ReadMap(int depth) {
        const Json map = Json::Object();
        while (Advance() != YAML_MAPPING_END_EVENT) {
            if (event_.type != YAML_SCALAR_EVENT) Refuse("a key must be a plain word");
            const std::string key = TextOf(event_.data.scalar.value);
            // Checked while the key is still the current event, so that the message names the
            // key's line.
            if (map.ContainsKey(key)) Refuse(Format("the key \"{}\" is written twice", key));
            Advance();
            map.Set(key, ReadValue(depth + 1));
        }
        return map;
    }

    const std::string* file_;
    yaml_parser_t parser_{};
    yaml_event_t event_{};
    std::map<std::string, Json> anchors_;
};

}  // namespace

Json Json::ParseYaml(std::string_view text, std::string_view file) { return YamlReader(text, file).ReadDocument(); }
