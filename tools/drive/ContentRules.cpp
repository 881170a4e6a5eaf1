// The rules that hold for all content alike. One that concerns a single table lives beside that table's reader.

#include <filesystem>
#include <set>

#include "drive/SourceLiterals.h"
#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/render/Font.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/Resources.h"

namespace fs = std::filesystem;

namespace {

using Paths = std::set<std::string>;

void AddFiles(Paths& paths, const fs::path& folder) {
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
        if (file.is_regular_file()) paths.insert(file.path().lexically_relative(folder));
    }
}

Paths AllResources() {
    Paths paths;
    AddFiles(paths, Resources::AssetsFolder());
    AddFiles(paths, Resources::BakedFolder());
    const std::string sprites = ReadFile(Resources::BakedFolder() + "/sprites.json").value_or("{}");
    for (const std::string& sprite : Json::Parse(sprites, "sprites.json").Keys()) paths.insert(sprite);
    return paths;
}

bool HasPathStarting(const Paths& paths, const std::string& start) {
    const auto found = paths.lower_bound(start);
    return found != paths.end() && found->starts_with(start);
}

// A message about a file may begin with its path, but then goes on past the ending, or quotes something.
bool IsMessage(const std::string& text) {
    return std::ranges::any_of(std::array{": ", "\"", ".json ", ".yaml "},
                               [&](const char* mark) { return Contains(text, mark); });
}

// A literal is taken for a resource path when it begins with one of the resources' top folders.
bool LooksLikeResource(const Paths& paths, const std::string& text) {
    if (IsMessage(text)) return false;
    const size_t slash = text.find('/');
    return slash != std::string::npos && HasPathStarting(paths, text.substr(0, slash + 1));
}

void ExpectGlyphs(ContentCheck& check, const std::string& text, const std::string& place) {
    for (const char32_t character : DecodeUtf8(text)) {
        if (character <= '~' || Font::Get(Typeface::Body).HasGlyph(character)) continue;
        check.Problem(Format("{}: the font has no glyph for {} (U+{:04X})", place, EncodeUtf8({&character, 1}),
                             static_cast<uint32_t>(character)));
    }
}

}  // namespace

CONTENT_RULE(EveryTableParses) {
    for (const std::string& path : Resources::List("", ".json")) {
        const std::string file = path + ".json";
        try {
            Json::Parse(Resources::ReadText(file).value(), file);
        } catch (const Error& error) {
            check.Problem(error.what());
        }
    }
}

// Code often completes a path at run time, so a literal need only be how some resource's path begins.
CONTENT_RULE(ResourcesNamedInCodeExist) {
    const Paths paths = AllResources();
    for (const auto& [place, text] : GameLiterals()) {
        if (!LooksLikeResource(paths, text)) continue;
        check.Expect(HasPathStarting(paths, text.substr(0, text.find('{'))), "{}: there is no resource {}", place,
                     text);
    }
}

CONTENT_RULE(EveryCharacterHasAGlyph) {
    for (const auto& [place, text] : GameLiterals()) ExpectGlyphs(check, text, place);
    for (const char* ending : {".json", ".yaml"}) {
        for (const std::string& path : Resources::List("", ending)) {
            ExpectGlyphs(check, Resources::ReadText(path + ending).value(), path + ending);
        }
    }
}
