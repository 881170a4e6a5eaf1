/*
 * Shows and hides the two views of CrossAdsManager. To show one, the manager uses the view it
 * holds, else an active one in the scene, and only then places the prefab under its own canvas.
 */
#include "data/Singleton.h"
#include "engine/Engine.h"
#include "store/crossads/AdListManager.h"
#include "store/crossads/CrossAdsManager.h"
#include "store/crossads/FloatAdManager.h"

namespace {

template <class T>
Ref<T> FirstActive() {
    const std::vector<Ref<T>> all = FindAllActive<T>();
    return all.empty() ? nullptr : all.front();
}

}  // namespace

void CrossAdsManager::ShowFloatAds(Vec2 atPos, Vec2 size) {
    FindOrLoadFloatAd();
    floatAdsManager->ShowAd(atPos, size);
}

void CrossAdsManager::HideFloatAds() {
    // Looks only among active views, so hiding when nothing is shown places no prefab.
    floatAdsManager = FirstActive<FloatAdManager>();
    if (floatAdsManager) floatAdsManager->HideAd();
}

void CrossAdsManager::CheckShowOnLoad(bool showAdsOnLoad) { showAdsOnLoad ? ShowFloatAds() : HideFloatAds(); }

void CrossAdsManager::ShowAdList() {
    FindOrLoadAdListManager();
    adListManager->ShowCrossAdsList();
    // The button is moved only if it exists already; opening the list does not create one.
    if (floatAdsManager) floatAdsManager->Object()->SetSiblingIndex(adListManager->Object()->SiblingIndex());
}

void CrossAdsManager::HideAdList() {
    adListManager = FirstActive<AdListManager>();
    if (adListManager) adListManager->HideAd();
}

void CrossAdsManager::FindOrLoadFloatAd() {
    if (!floatAdsManager) floatAdsManager = FirstActive<FloatAdManager>();
    if (!floatAdsManager) floatAdsManager = Template::Place("FloadAdsManager", ParentForAd())->Get<FloatAdManager>();
}

void CrossAdsManager::FindOrLoadAdListManager() {
    if (!adListManager) adListManager = FirstActive<AdListManager>();
    if (adListManager) return;
    adListManager = Template::Place("AdListManager", ParentForAd())->Get<AdListManager>();
    // The list copies its ads here, once, so the config must be loaded before the list is first
    // shown; without ads it stays closed.
    adListManager->Init(config);
}

Ref<SceneObject> CrossAdsManager::ParentForAd() {
    if (!parentCanvas) {
        parentCanvas = Template::Place("Canvas");
        // The manager holds the views across scenes, so their parent must outlive a scene change
        // too.
        parentCanvas->KeepAcrossScenes();
    }
    return parentCanvas;
}
