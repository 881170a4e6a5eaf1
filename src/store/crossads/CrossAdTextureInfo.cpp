/*
 * Turns a picture's address into its path in the cache folder; filePath hashes the member url,
 * which must therefore be declared before it.
 */
#include "store/crossads/CrossAdTextureInfo.h"

#include "host/Host.h"
#include "store/crossads/NetworkUtils.h"

CrossAdTextureInfo::CrossAdTextureInfo(std::string address, int adIndex)
    : url(std::move(address)),
      index(adIndex),
      filePath(GetCacheFolderPath() / (NetworkUtils::HashString(url) + ".png")) {}

std::filesystem::path CrossAdTextureInfo::GetCacheFolderPath() { return Host::Current().DataFolder() / "cache"; }
