/*
 * Reads and writes whole files as byte strings, with failure given as an empty optional by Read
 * and as an exception by Write.
 */
#include "engine/storage/Files.h"

#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

std::optional<std::string> Files::Read(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that shrank since its size was taken counts as unreadable; an empty one gives an
    // empty string.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void Files::Write(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    const fs::path draft = path.string() + ".part";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    file.close();
    // Checked after close, because buffered bytes may only fail to reach the disk then.
    if (!file) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw std::runtime_error("cannot write " + path.string());
    }
    fs::rename(draft, path);
}
