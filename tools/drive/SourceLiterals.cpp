/*
 * Collects the string literals of C++ source with their places, by scanning each line on its own
 * for quotes. The scan is purely textual, and the literals keep their escapes as written.
 */
#include "drive/SourceLiterals.h"

#include <cctype>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/scene/Resources.h"

namespace fs = std::filesystem;

namespace {

// Steps over escaped characters in pairs, so the quote in \" does not count. Without a closing
// quote the result is the line's length or one more, and the caller's loop then ends.
size_t ClosingQuote(std::string_view line, size_t opening) {
    size_t at = opening + 1;
    while (at < line.size() && line[at] != line[opening]) at += line[at] == '\\' ? 2 : 1;
    return at;
}

void AppendLiterals(std::vector<SourceLiteral>& literals, std::string_view line, const std::string& place) {
    for (size_t at = 0; at < line.size() && !line.substr(at).starts_with("//"); ++at) {
        // In 1'000 the mark follows a digit and opens nothing.
        const bool separatesDigits = at > 0 && std::isdigit(static_cast<unsigned char>(line[at - 1]));
        // Character literals are walked over too, though not collected; otherwise the quote in '"'
        // would seem to open a string.
        if (line[at] != '"' && (line[at] != '\'' || separatesDigits)) continue;
        const size_t end = ClosingQuote(line, at);
        if (line[at] == '"') literals.push_back({place, std::string(line.substr(at + 1, end - at - 1))});
        // Jumps to the closing quote, so a "//" inside a literal, as in a web address, is not
        // taken for a comment.
        at = end;
    }
}

}  // namespace

std::vector<SourceLiteral> LiteralsIn(std::string_view source, const std::string& file) {
    std::vector<SourceLiteral> literals;
    int number = 0;
    for (const std::string& line : Split(source, '\n')) {
        // Counted before the include test, so that skipped lines still move the number on.
        ++number;
        if (!line.starts_with("#include")) AppendLiterals(literals, line, Format("{}:{}", file, number));
    }
    return literals;
}

std::vector<SourceLiteral> GameLiterals() {
    const fs::path project = Resources::ProjectFolder();
    std::vector<SourceLiteral> literals;
    for (const auto& entry : fs::recursive_directory_iterator(project / "src")) {
        const fs::path& file = entry.path();
        if (file.extension() != ".cpp" && file.extension() != ".h") continue;
        // Paths are made relative to the project folder, so a place starts with "src/" wherever
        // the project lies.
        const auto found = LiteralsIn(ReadFile(file).value(), file.lexically_relative(project));
        literals.insert(literals.end(), found.begin(), found.end());
    }
    return literals;
}
