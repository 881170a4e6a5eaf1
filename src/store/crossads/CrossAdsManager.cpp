#include "store/crossads/CrossAdsManager.h"

#include "data/PackageUtils.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "store/crossads/CrossAdsDebug.h"
#include "store/crossads/CrossAdsJsonUtil.h"
#include "store/crossads/NetworkUtils.h"

REGISTER_BEHAVIOUR(CrossAdsManager);

namespace {

constexpr float kFirstTimer = 1;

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

void WriteCacheFile(const CrossAdTextureInfo& info) {
    CrossAdsDebug::LogMessage("WriteAllBytes .... " + info.filePath.string());
    try {
        if (info.texture) WriteFile(info.filePath, info.texture->EncodePng());
    } catch (const std::exception& error) {
        CrossAdsDebug::LogMessage(Format("WriteAllBytes error: {}", error.what()));
    }
}

}  // namespace

void CrossAdsManager::OnCreate() {
    Object()->KeepAcrossScenes();
    Singleton::OnCreate();
}

void CrossAdsManager::Preload(const std::string& androidConfigFileUrl, const std::string& /*iosConfigFileUrl*/,
                              ConfigCallback callback) {
    if (std::exchange(isPreloadExcuted, true)) return;
    if (config) return OnAdsLoaded(config, callback);
    const auto onText = [this, callback](const std::string& text) {
        OnAdsLoaded(CrossAdsJsonUtil::JsonToObject<CrossAdsConfig>(text), callback);
    };
    const auto onFailure = [this, callback](const std::string& reason) {
        CrossAdsDebug::LogMessage(reason);
        OnAdsLoaded(CrossAdsJsonUtil::ReadJsonFromResources<CrossAdsConfig>("DefaultConfig_Android"), callback);
    };
    Run(NetworkUtils::DownloadTxt(androidConfigFileUrl, onText, onFailure));
}

void CrossAdsManager::OnAdsLoaded(std::optional<CrossAdsConfig> loaded, const ConfigCallback& callback) {
    config = std::move(loaded);
    if (config && config->adsList) {
        KeyValueStore::Current().SetText("countryIpUrl", config->countryIpUrl);
        CacheAds();
    } else {
        isPreloadExcuted = false;
    }
    if (callback) callback(config);
}

void CrossAdsManager::CacheAds() {
    cachedAdList = ParseNotInstallAdList(*config->adsList);
    cachedShowedAdTimers.assign(cachedAdList.size(), kFirstTimer);
    cachedTextures.assign(cachedAdList.size(), nullptr);
    for (int i = 0; i < Count(cachedAdList); ++i) LoadLocalOrDownload({At(cachedAdList, i).floatAdsImageUrl, i});
}

void CrossAdsManager::LoadLocalOrDownload(const CrossAdTextureInfo& info) {
    if (const std::optional<std::string> bytes = ReadFile(info.filePath)) {
        CrossAdsDebug::LogMessage("Load from device: " + info.filePath.string());
        At(cachedTextures, info.index) = Sprite::FromBytes(*bytes);
        return;
    }
    Run(NetworkUtils::DownloadImage(info, [this](const CrossAdTextureInfo& done) {
        At(cachedTextures, done.index) = done.texture;
        WriteCacheFile(done);
    }));
}
