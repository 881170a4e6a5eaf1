#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// One command of a script, without its comment.
struct ScriptLine {
    std::string place;  // "file:line"
    std::string text;
};

/// A drive script with its includes spliced in.
struct Script {
    std::vector<std::string> flags;  // From a first line that starts with "#!".
    std::vector<ScriptLine> lines;

    /// Both throw on a missing file or an include that leads back to itself. "-" is the standard input.
    static Script Load(const std::filesystem::path& file);
    static Script Parse(const std::string& text, const std::filesystem::path& name);
};
