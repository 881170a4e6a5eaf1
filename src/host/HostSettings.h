#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct DebugAccount {
    std::string name;
    std::string password;
};

/// What the owner of an installation may set in settings.json in the data folder, under these names.
/// Everything is empty by default, and empty means off.
struct HostSettings {
    std::string crossPromotionHost;           // Such as "https://example.com". Without it there is no network.
    std::vector<DebugAccount> debugAccounts;  // Those who may log in to the debug tools.
    std::string debugAccessCode;

    /// A missing file gives the defaults; so does a malformed one, with a warning.
    static HostSettings Load(const std::filesystem::path& dataFolder);
};
