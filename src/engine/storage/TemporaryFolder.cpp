/*
 * Creates a uniquely named folder under the system's temporary directory, and deletes it on
 * destruction.
 */
#include "engine/storage/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "scratch-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot create " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Makes `remove_all` report failure here rather than throw from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
