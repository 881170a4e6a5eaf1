#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

struct MarkedCharacter {
    char32_t code;
    std::optional<Color> color;
    std::optional<float> size;
};

/// The characters of a text, each with the colour and size that its tags give it. Whatever looks like a tag is taken
/// out, also when it is unknown, malformed or unclosed; a "<" that begins no tag stays.
std::vector<MarkedCharacter> ReadRichText(std::string_view text);
std::vector<MarkedCharacter> ReadPlainText(std::string_view text);
