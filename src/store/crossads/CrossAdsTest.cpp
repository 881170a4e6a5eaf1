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
            CrossAdsManager::instance()->CheckShowOnLoad(!std::exchange(ishiding, !ishiding));
    }

    void TestShowFloatAd() {
        ishiding = false;
        CrossAdsManager::instance()->ShowFloatAds();
    }
    static void TestHideFloatAd() { CrossAdsManager::instance()->HideFloatAds(); }
    static void TestShowAdList() { CrossAdsManager::instance()->ShowAdList(); }
    static void TestHideAdList() { CrossAdsManager::instance()->HideAdList(); }
    static void LoadNextSceneWithoutCanvas() { Scenes::Load("CrossAdTest3"); }

private:
    bool ishiding = false;
};

REGISTER_BEHAVIOUR(CrossAdsTest);
