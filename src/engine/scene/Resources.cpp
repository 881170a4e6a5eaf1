#include "engine/scene/Resources.h"

#include <filesystem>
#include <map>
#include <set>

#include "engine/core/Files.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"

namespace {

// An entry without text hides the file. `std::less<>` allows lookup by `string_view` without
// building a string.
std::map<std::string, std::optional<std::string>, std::less<>> overrides;

struct Cache {
    void (*forget)();
    void (*forgetFile)(std::string_view file);
};

// Created at first use, so that a cache can register from a static initialiser in another source.
std::vector<Cache>& Caches() {
    static std::vector<Cache> caches;
    return caches;
}

// Whole steps are compared, so `a/../b` is refused but `a..b` is not. A zero byte would end the
// path early for the system. The explicit length is needed because the literal would otherwise
// count as empty.
bool StaysInside(std::string_view file) { return !Contains(Split(file, '/'), "..") && !Contains(file, {"\0", 1}); }

std::string OnDisk(std::string_view file) { return Format("{}/{}", Resources::AssetsFolder(), file); }

}  // namespace

std::optional<std::string> Resources::ReadText(std::string_view file) {
    if (const auto found = overrides.find(file); found != overrides.end()) return found->second;
    return StaysInside(file) ? ReadFile(OnDisk(file)) : std::nullopt;
}

bool Resources::Exists(std::string_view file) {
    if (const auto found = overrides.find(file); found != overrides.end()) return found->second.has_value();
    std::error_code ignored;
    return StaysInside(file) && std::filesystem::is_regular_file(OnDisk(file), ignored);
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view ending) {
    // The slash keeps `Configs` from also matching `ConfigsOld/a.json`.
    const std::string prefix = folder.empty() ? "" : Format("{}/", folder);
    std::set<std::string> paths;
    const auto consider = [&](std::string_view file) {
        if (file.starts_with(prefix) && file.ends_with(ending) && Exists(file)) {
            paths.emplace(file.substr(0, file.size() - ending.size()));
        }
    };

    std::error_code ignored;
    // Counts the slash after the assets folder too, so the cut leaves paths written like the keys
    // of `overrides`.
    const size_t rootLength = OnDisk("").size();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(OnDisk(prefix), ignored)) {
        consider(std::string_view(entry.path().native()).substr(rootLength));
    }
    for (const auto& [file, text] : overrides) consider(file);
    return {paths.begin(), paths.end()};
}

void Resources::Override(std::string_view file, std::optional<std::string> text) {
    // Stored before the caches are told, so that whatever reads the file again from then on gets
    // the new text.
    overrides[std::string(file)] = std::move(text);
    for (const Cache& cache : Caches()) {
        if (cache.forgetFile) cache.forgetFile(file);
    }
}

bool Resources::AddCache(void (*forget)(), void (*forgetFile)(std::string_view file)) {
    Caches().push_back({forget, forgetFile});
    return true;
}

void Resources::Reset() {
    overrides.clear();
    // Called without a test, so `forget` must be a real function; only `forgetFile` may be null.
    for (const Cache& cache : Caches()) cache.forget();
}
