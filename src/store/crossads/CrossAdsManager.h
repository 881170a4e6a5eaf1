#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "store/crossads/CrossAdsConfig.h"
#include "store/crossads/Singleton.h"

class AdListManager;
class FloatAdManager;
class Sprite;
struct CrossAdTextureInfo;

/// Advertises the maker's other apps. It downloads their list, falls back on the built-in one, leaves out the apps
/// that are installed and keeps the pictures on disk. No failure reaches the player.
class CrossAdsManager : public CrossAdPlugin::Singleton<CrossAdsManager> {
public:
    using ConfigCallback = std::function<void(const std::optional<CrossAdsConfig>&)>;

    /// Many times what a config of every advert that is kept takes; a longer one is refused as it comes.
    static constexpr size_t kMostConfigBytes = 64 << 10;

    /// None until loaded.
    std::optional<CrossAdsConfig> config;
    /// These three index the same ads. A texture is none until its picture has come.
    std::vector<AdsItem> cachedAdList;
    std::vector<float> cachedShowedAdTimers;
    std::vector<Ref<Sprite>> cachedTextures;

    void OnCreate() override;

    /// Loads from the first address. Does nothing while a load runs, or after one that found a list of ads.
    void Preload(const std::string& androidConfigFileUrl, const std::string& iosConfigFileUrl,
                 ConfigCallback callback = nullptr);

    /// `atPos` is in pixels from the lower left corner. The button stays hidden until it has a picture.
    void ShowFloatAds(Vec2 atPos = {45, 45}, Vec2 size = {150, 150});
    void HideFloatAds();
    void CheckShowOnLoad(bool showAdsOnLoad);
    void ShowAdList();
    void HideAdList();

private:
    void FindOrLoadFloatAd();
    void FindOrLoadAdListManager();
    /// The plug-in's own canvas, which outlives the scenes.
    Ref<SceneObject> ParentForAd();
    void OnAdsLoaded(std::optional<CrossAdsConfig> loaded, const ConfigCallback& callback);
    void CacheAds();
    void LoadLocalOrDownload(const CrossAdTextureInfo& info);
    void Download(const CrossAdTextureInfo& info);

    Ref<FloatAdManager> floatAdsManager;
    Ref<AdListManager> adListManager;
    Ref<SceneObject> parentCanvas;
    bool isPreloadExcuted = false;
};
