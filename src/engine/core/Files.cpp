#include "engine/core/Files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Error.h"

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) return std::nullopt;
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

void WriteFile(const std::string& path, std::string_view content) {
    std::error_code failure;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), failure);

    const std::string draft = path + ".new";
    std::ofstream file(draft, std::ios::binary);
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
    file.close();
    if (file) std::filesystem::rename(draft, path, failure);
    if (file && !failure) return;
    std::filesystem::remove(draft, failure);
    Fail("cannot write {}", path);
}
