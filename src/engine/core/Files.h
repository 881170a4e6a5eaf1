#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);
/// Replaces the file in one step, making its folder first. Throws when that fails.
void WriteFile(const std::string& path, std::string_view content);
/// Replaces the file in one step, in a folder that must exist, and returns only once the new file and its name in the
/// folder are on the disk, so that a kill or a power cut leaves the old file or the new one. Throws when that fails.
void WriteFileDurably(const std::string& path, std::string_view content);
