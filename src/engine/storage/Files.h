#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole files, such as those in the host's data folder.
class Files {
public:
    // None if the file is missing or unreadable.
    static std::optional<std::string> Read(const std::filesystem::path& path);

    // Creates the folders on the way and replaces the file in one step, so that no reader meets half of it.
    // Throws if it cannot, leaving the old file as it was.
    static void Write(const std::filesystem::path& path, std::string_view bytes);
};
