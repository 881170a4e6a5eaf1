/*
 * Loads the ad config, leaves out installed apps and gets a picture for each remaining ad. Preload
 * downloads the config, or reads the built-in one on failure; both end in OnAdsLoaded, which
 * limits the list, starts CacheAds and informs the caller. CacheAds sizes three lists that share
 * an index, and each picture later lands in its slot by that index, from the cache file if it
 * reads, else from a download.
 */
#include "store/crossads/CrossAdsManager.h"

#include <set>

#include "data/PackageUtils.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "store/crossads/AdPicture.h"
#include "store/crossads/CrossAdsDebug.h"
#include "store/crossads/CrossAdsJsonUtil.h"
#include "store/crossads/NetworkUtils.h"

REGISTER_BEHAVIOUR(CrossAdsManager);

namespace {

constexpr float kFirstTimer = 1;
/// A config is downloaded, so the number of pictures that it can make the game fetch and keep is bounded.
constexpr int kMostAds = 20;
/// Longer than any web address in use. The country's address goes into the store, which every flush copies.
constexpr size_t kLongestAddress = 2048;

// An address ending in id=a.b gives a.b, the name that the installed check needs.
std::string ParsePackageName(const std::string& adsUrl) { return Split(adsUrl, '=').back(); }

std::vector<AdsItem> ParseNotInstallAdList(const std::vector<AdsItem>& ads) {
    std::vector<AdsItem> notInstalled;
    for (const AdsItem& ad : ads) {
        const std::string package = ParsePackageName(ad.adsUrl);
        const bool isInstalled = PackageUtils::CheckInstalled(package);
        CrossAdsDebug::LogMessage((isInstalled ? "Installed: " : "Not Install: ") + package);
        if (!isInstalled) notInstalled.push_back(ad);
    }
    return notInstalled;
}

void WriteCacheFile(const std::filesystem::path& file, const std::string& png) {
    CrossAdsDebug::LogMessage("WriteAllBytes .... " + file.string());
    try {
        // An empty text means there is nothing to keep. A failed write is only logged: the picture
        // is already in memory, and a later launch can download it again.
        if (!png.empty()) WriteFile(file, png);
    } catch (const std::exception& error) {
        CrossAdsDebug::LogMessage(Format("WriteAllBytes error: {}", error.what()));
    }
}

/// A config is downloaded and may name new pictures at each launch, so the cache keeps only those of the latest one.
void ForgetOtherPictures(const std::vector<AdsItem>& ads) {
    std::set<std::filesystem::path> named;
    // Building the path through the same constructor as the loads makes the names match; the index
    // plays no part in it.
    for (const AdsItem& ad : ads) named.insert(CrossAdTextureInfo(ad.floatAdsImageUrl, 0).filePath);
    std::error_code failure;
    const std::filesystem::directory_iterator end;
    // With an error code, a missing folder ends the loop instead of throwing. Each increment sets
    // the code anew, so one file that cannot be removed does not stop the rest.
    for (auto entry = std::filesystem::directory_iterator(CrossAdTextureInfo::GetCacheFolderPath(), failure);
         !failure && entry != end; entry.increment(failure)) {
        if (!named.contains(entry->path()) && entry->is_regular_file(failure)) {
            CrossAdsDebug::LogMessage("Forgets " + entry->path().string());
            std::filesystem::remove(entry->path(), failure);
        }
    }
}

}  // namespace

void CrossAdsManager::OnCreate() {
    Object()->KeepAcrossScenes();
    Singleton::OnCreate();
}

void CrossAdsManager::Preload(const std::string& androidConfigFileUrl, const std::string& /*iosConfigFileUrl*/,
                              ConfigCallback callback) {
    // Sets the flag and tests its old value in one step; a call turned away here never has its
    // callback run.
    if (std::exchange(isPreloadExcuted, true)) return;
    // A config without a list clears the flag but is still held, so the next call handles it again
    // without a download.
    if (config) return OnAdsLoaded(config, callback);
    // Shared by the two callbacks below, which may run after Preload has returned: onText fills it
    // and onRead takes it.
    auto read = std::make_shared<std::optional<CrossAdsConfig>>();
    const auto onText = [read](const std::string& text) {
        *read = CrossAdsJsonUtil::JsonToObject<CrossAdsConfig>(text);
    };
    const auto onRead = [this, read, callback] {
        OnAdsLoaded(std::move(*read), callback);
        // Only a downloaded config prunes the cache; the built-in one, used when the download
        // fails, must not delete pictures kept for the real list. Pictures of installed apps are
        // kept too, since this goes by the whole config.
        if (config && config->adsList) ForgetOtherPictures(*config->adsList);
    };
    const auto onFailure = [this, callback](const std::string& reason) {
        CrossAdsDebug::LogMessage(reason);
        OnAdsLoaded(CrossAdsJsonUtil::ReadJsonFromResources<CrossAdsConfig>("DefaultConfig_Android"), callback);
    };
    Run(NetworkUtils::DownloadTxt(androidConfigFileUrl, kMostConfigBytes, onText, onRead, onFailure));
}

void CrossAdsManager::OnAdsLoaded(std::optional<CrossAdsConfig> loaded, const ConfigCallback& callback) {
    config = std::move(loaded);
    if (config && config->adsList && Count(*config->adsList) > kMostAds) {
        Log::Warning(Format("Took the first {} of the {} adverts of the config", kMostAds, config->adsList->size()));
        // Cut before installed apps are left out: of 25 ads the first 20 stay, and if 3 of those
        // are installed, 17 are shown, with none taken from the last 5.
        config->adsList->resize(kMostAds);
    }
    if (config && config->adsList) {
        if (config->countryIpUrl.size() <= kLongestAddress) {
            KeyValueStore::Current().SetText("countryIpUrl", config->countryIpUrl);
        } else {
            // The address stored earlier, if any, stays in place.
            Log::Warning(Format("Ignored the config's country address of {} characters", config->countryIpUrl.size()));
        }
        CacheAds();
    } else {
        // Nothing usable was found, so a later Preload may try again.
        isPreloadExcuted = false;
    }
    if (callback) callback(config);
}

void CrossAdsManager::CacheAds() {
    cachedAdList = ParseNotInstallAdList(*config->adsList);
    // The timers start above zero because the rotation divides them by the weight: at 1, weights
    // 50 and 10 give 0.02 and 0.1, so the heavier ad goes first. At 0 they would tie.
    cachedShowedAdTimers.assign(cachedAdList.size(), kFirstTimer);
    // The slots must exist before the loop starts the loads, which write into them by index.
    cachedTextures.assign(cachedAdList.size(), nullptr);
    for (int i = 0; i < Count(cachedAdList); ++i) LoadLocalOrDownload({At(cachedAdList, i).floatAdsImageUrl, i});
}

void CrossAdsManager::LoadLocalOrDownload(const CrossAdTextureInfo& info) {
    std::error_code failure;
    if (!is_regular_file(info.filePath, failure)) return Download(info);
    CrossAdsDebug::LogMessage("Load from device: " + info.filePath.string());
    Run(AdPicture::FromFile(info.filePath, [this, info](const AdPicture::Outcome& read) {
        // A kept picture that no longer reads, as a damaged disk leaves one, is fetched anew.
        if (!read.sprite) return Download(info);
        At(cachedTextures, info.index) = read.sprite;
        // One that an older version kept at its full size is kept again at the size it is shown.
        if (!read.cacheFile.empty()) WriteCacheFile(info.filePath, read.cacheFile);
    }));
}

void CrossAdsManager::Download(const CrossAdTextureInfo& info) {
    Run(NetworkUtils::DownloadImage(info, [this](const CrossAdTextureInfo& done) {
        // After a failure this stores none, and the empty cacheFile keeps anything from being
        // written.
        At(cachedTextures, done.index) = done.texture;
        WriteCacheFile(done.filePath, done.cacheFile);
    }));
}
