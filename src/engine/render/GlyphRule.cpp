/*
 * Reports characters in the assets and the source code that neither typeface can draw. The rule
 * walks both folders and passes each file with a listed ending through the same check.
 */
#include <filesystem>
#include <set>

#include "engine/core/Files.h"
#include "engine/render/Font.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/Resources.h"

namespace {

constexpr char32_t kLastAscii = 0x7F;

// Endings include the dot and match by case. A file that cannot be read counts as empty and raises
// no problem.
void CheckFolder(ContentCheck& check, const std::string& folder, const std::set<std::string>& endings) {
    const Font& font = Font::Get(Typeface::Body);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::filesystem::path& file = entry.path();
        if (!endings.contains(file.extension())) continue;
        const std::u32string text = DecodeUtf8(ReadFile(file).value_or(""));
        // The set reports a character once per file, however often it occurs.
        for (const char32_t code : std::set(text.begin(), text.end())) {
            // ASCII is skipped whole, which also spares line breaks and other control characters
            // that need no glyph.
            if (code <= kLastAscii || font.HasGlyph(code)) continue;
            check.Problem(Format("{}: neither font has {} (U+{:04X})", file.string(), EncodeUtf8({&code, 1}),
                                 static_cast<uint32_t>(code)));
        }
    }
}

}  // namespace

CONTENT_RULE(EveryCharacterHasAGlyph) {
    CheckFolder(check, Resources::AssetsFolder(), {".yaml", ".json", ".txt"});
    // Files are read as plain text, so a character in a comment counts as much as one in a string.
    CheckFolder(check, Resources::ProjectFolder() + "/src", {".cpp", ".h"});
}
