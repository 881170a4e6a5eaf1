/*
 * Reads whole files, and replaces files through a draft that is renamed over the target, so the
 * target never holds half-written content. Both writers share the draft's name, the path plus
 * ".new". The durable one also syncs the draft before the rename and the folder after it.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Error.h"

namespace {

// One write may take only part of the content, so the loop drops what was taken and goes on. A
// call interrupted by a signal is simply repeated.
void WriteAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) Fail("cannot write: {}", std::strerror(errno));
        content.remove_prefix(static_cast<size_t>(written));
    }
}

// A rename changes the folder, not the file, so syncing the file alone would not secure the new
// name.
void SyncFolder(const std::filesystem::path& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (handle < 0) Fail("cannot open {}: {}", folder.string(), std::strerror(errno));
    const int synced = fsync(handle);
    close(handle);
    if (synced != 0) Fail("cannot sync {}: {}", folder.string(), std::strerror(errno));
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code ignored;
    // Opening a folder as a stream can succeed on some systems, so folders are ruled out first.
    if (std::filesystem::is_directory(path, ignored)) return std::nullopt;
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

void WriteFile(const std::string& path, std::string_view content) {
    std::error_code failure;
    // A failure here is not examined: if the folder is missing, opening the draft fails and is
    // reported below.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), failure);

    const std::string draft = path + ".new";
    std::ofstream file(draft, std::ios::binary);
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Closing flushes the buffer, so only now does the stream's state tell whether all of the
    // content was written.
    file.close();
    if (file) std::filesystem::rename(draft, path, failure);
    if (file && !failure) return;
    std::filesystem::remove(draft, failure);
    Fail("cannot write {}", path);
}

void WriteFileDurably(const std::string& path, std::string_view content) {
    const std::string draft = path + ".new";
    const int handle = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (handle < 0) Fail("cannot open {}: {}", draft, std::strerror(errno));
    try {
        WriteAll(handle, content);
        // Must come before the rename, or a power cut could leave the new name on content that
        // never reached the disk.
        if (fsync(handle) != 0) Fail("cannot sync {}: {}", draft, std::strerror(errno));
    } catch (...) {
        close(handle);
        throw;
    }
    close(handle);
    std::filesystem::rename(draft, path);
    SyncFolder(std::filesystem::path(path).parent_path());
}
