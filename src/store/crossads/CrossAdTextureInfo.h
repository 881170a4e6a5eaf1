#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Ref.h"

class Sprite;

/// One picture to load, and its file in the cache. The file is named by a hash, so no address can choose its place.
struct CrossAdTextureInfo {
    CrossAdTextureInfo(std::string address, int adIndex);

    static std::filesystem::path GetCacheFolderPath();

    std::string url;
    int index;
    std::filesystem::path filePath;
    /// None until loaded, and after a failure.
    Ref<Sprite> texture;
    /// A downloaded picture as a PNG at the size it is shown, for the cache.
    std::string cacheFile;
};
