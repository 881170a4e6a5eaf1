/*
 * Turns script text into a flat list of commands, each with the file and line it came from.
 * Comments and blank lines drop out, and an include is replaced by the lines of its file, read by
 * the same recursive function.
 */
#include "drive/Script.h"

#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "drive/Words.h"
#include "engine/core/Files.h"

namespace fs = std::filesystem;

namespace {

constexpr int kDeepestInclude = 16;

std::string ReadScript(const fs::path& file) {
    if (file == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    const auto text = ReadFile(file);
    if (!text) throw std::runtime_error("cannot read the script " + file.string());
    return *text;
}

// A comment starts at a "#" that begins a word outside quotes.
std::string WithoutComment(const std::string& line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        // Inside quotes a backslash hides the next character, so an escaped quote does not end the
        // quoted part.
        if (quoted && line[i] == '\\') {
            ++i;
        } else if (line[i] == '"') {
            quoted = !quoted;
        } else if (!quoted && line[i] == '#' && (i == 0 || Words::IsBlank(line[i - 1]))) {
            // The character before the "#" decides: "a #b" is cut after the blank, while "a#b"
            // stays whole.
            return line.substr(0, i);
        }
    }
    return line;
}

// Beside the including script if it is there, else from the working folder.
fs::path IncludedFile(const fs::path& includer, const std::string& name) {
    // A script from standard input has no parent folder, so its includes are looked up from the
    // working folder.
    const fs::path beside = includer.parent_path() / name;
    return fs::exists(beside) ? beside : fs::path(name);
}

void AppendLines(std::vector<ScriptLine>& lines, const std::string& text, const fs::path& name, int depth) {
    // A loop is caught by depth alone. The script itself is at depth 0, so a chain of 17 includes
    // is refused, even one without a loop.
    if (depth > kDeepestInclude) throw std::runtime_error(name.string() + " includes itself");
    std::istringstream stream(text);
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) {
        Words words(WithoutComment(line));
        if (words.Take("include")) {
            const fs::path file = IncludedFile(name, words.Text());
            // Recursing right here keeps the commands in the order in which they are to run.
            AppendLines(lines, ReadScript(file), file, depth + 1);
        } else if (!words.AtEnd()) {
            lines.push_back({name.string() + ":" + std::to_string(number), words.Rest()});
        }
    }
}

}  // namespace

Script Script::Load(const fs::path& file) { return Parse(ReadScript(file), file); }

Script Script::Parse(const std::string& text, const fs::path& name) {
    Script script;
    if (text.starts_with("#!")) {
        // For "#!--seed 5" the newline is at index 10, so 8 characters are taken. With no newline
        // the count is huge and the rest of the text is taken.
        Words flags(text.substr(2, text.find('\n') - 2));
        while (!flags.AtEnd()) script.flags.push_back(flags.Word());
    }
    // The flags line is passed along as well, which keeps the line numbers right; it drops out as
    // a comment.
    AppendLines(script.lines, text, name, 0);
    return script;
}
