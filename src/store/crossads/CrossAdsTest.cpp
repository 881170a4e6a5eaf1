#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "store/crossads/CrossAdsManager.h"

/// Tries the plug-in by hand, in a scene of one's own: the space key and four actions show and hide its two views.
class CrossAdsTest : public Behaviour {
public:
    void Describe(Fields& fields) override {
        ACTIONS(TestShowFloatAd, TestHideFloatAd, TestShowAdList, TestHideAdList, LoadNextSceneWithoutCanvas);
    }
    void OnStart() override {
        constexpr float kFirstShowing = 5;
        After(kFirstShowing, [this] { TestShowFloatAd(); });
    }
    void OnFrame() override {
        if (Input::KeyPressed(Key::Space))
            CrossAdsManager::Instance()->CheckShowOnLoad(!std::exchange(ishiding, !ishiding));
    }

    void TestShowFloatAd() {
        ishiding = false;
        CrossAdsManager::Instance()->ShowFloatAds();
    }
    static void TestHideFloatAd() { CrossAdsManager::Instance()->HideFloatAds(); }
    static void TestShowAdList() { CrossAdsManager::Instance()->ShowAdList(); }
    static void TestHideAdList() { CrossAdsManager::Instance()->HideAdList(); }
    static void LoadNextSceneWithoutCanvas() { Scenes::Load("CrossAdTest3"); }

private:
    bool ishiding = false;
};

REGISTER_BEHAVIOUR(CrossAdsTest);
