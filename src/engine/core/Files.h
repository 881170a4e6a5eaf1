#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);
/// Replaces the file in one step, making its folder first. Throws when that fails.
void WriteFile(const std::string& path, std::string_view content);
