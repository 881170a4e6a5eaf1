#include <set>
#include <thread>

#include "engine/core/Files.h"
#include "engine/net/Md5.h"
#include "engine/net/OnlineHttp.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "host/headless/HeadlessHost.h"
#include "store/AdmobManager.h"
#include "store/crossads/CrossAdsDebug.h"
#include "store/crossads/CrossAdsManager.h"
#include "store/crossads/FloatAdManager.h"
#include "support/Frames.h"
#include "support/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;

class CrossPromotion : public testing::Test {
protected:
    void SetUp() override {
        Resources::Override("DefaultConfig_Android.json", R"({"adsList": [], "countryIpUrl": "built in"})");
        Http::Install(std::make_unique<OnlineHttp>(HttpLimits{.time = 2s, .bytes = 10'000}));
    }

    static void RunUntil(const std::function<bool()>& holds) {
        for (int i = 0; i < 10'000 && !holds(); ++i) {
            std::this_thread::sleep_for(2ms);
            RunFrames();
        }
        ASSERT_TRUE(holds());
    }
    /// A new manager, as at the start of a run, that has finished loading its config from `path`.
    Ref<CrossAdsManager> Load(const std::string& path) {
        CrossAdsManager::Instance()->Object()->DestroyNow();
        const Ref<CrossAdsManager> manager = CrossAdsManager::Instance();
        manager->Preload(server.Url(path), "");
        RunUntil([&] { return manager->config.has_value(); });
        return manager;
    }
    Json Ad(const char* storeAddress, const char* picture) const {
        return Json::Object({{"adsUrl", storeAddress}, {"floatAdsImageUrl", server.Url(picture)}, {"unknown", 1}});
    }

    LoopbackServer server;
};

TEST_F(CrossPromotion, TheFloatingButtonRotatesByWeightAndOpensOnlyWebAddresses) {
    const Json ads = Json::Array({Ad("file:///etc/passwd", "/picture"), Ad("https://example.invalid/app", "/picture")});
    ads[0].Set("percentage", 1);
    ads[1].Set("percentage", 3);
    server.Serve("/config", Json::Object({{"adsList", ads}, {"changeAdsDuration", 10}}).ToJson());
    server.Serve("/picture", Bitmap(4, 4).EncodePng());
    const Ref<CrossAdsManager> manager = Load("/config");
    RunUntil([&] { return manager->cachedTextures.at(0) && manager->cachedTextures.at(1); });

    RunSeconds(11);
    manager->ShowFloatAds();
    // The picks go 1, 0, 1, 1, 1, 0, and only ad 1 has a web address.
    for (const size_t opened : {1u, 1u, 2u, 3u, 4u, 4u}) {
        RunFrames(2);
        World::FindFirst<FloatAdManager>()->OnClickFloatAds();
        EXPECT_EQ(HeadlessHost::Get().record.pages.size(), opened);
        RunSeconds(10);
    }
    manager->HideFloatAds();
    RunFrames();
    EXPECT_FALSE(World::Find("Button_FloatAd")->IsActive());

    manager->ShowAdList();
    EXPECT_EQ(World::Find("Apps/Viewport/Content")->ChildCount(), 2);
}

TEST_F(CrossPromotion, DropsInstalledAppsAndDownloadsEachPictureOnce) {
    const Json ads = Json::Array({Ad("store?id=one", "/text"), Ad("store?id=two", "/never"), Ad("three", "/picture")});
    server.Serve("/config", Json::Object({{"adsList", ads}}).ToJson());
    server.Serve("/text", "no picture");
    server.Serve("/picture", Bitmap(4, 2).EncodePng());
    HeadlessHost::Get().installedApps = {"two"};

    for (int run = 0; run < 2; ++run) {
        const Ref<CrossAdsManager> manager = Load("/config");
        manager->Preload(server.Url("/config"), "");
        ASSERT_EQ(manager->cachedShowedAdTimers, (std::vector<float>{1, 1}));
        RunUntil([&] { return manager->cachedTextures.at(1) != nullptr; });
        EXPECT_EQ(manager->cachedAdList.at(1).adsUrl, "three");
        EXPECT_FALSE(manager->cachedTextures.at(0));
    }
    EXPECT_EQ(std::ranges::count(server.Requests(), "/config"), 2);
    EXPECT_EQ(std::ranges::count(server.Requests(), "/picture"), 1);
    const std::filesystem::path cache = Host::Current().DataFolder() / "cache";
    EXPECT_TRUE(exists(cache / (Md5Hex(server.Url("/picture")) + ".png")));
    EXPECT_FALSE(exists(cache / (Md5Hex(server.Url("/text")) + ".png")));
}

TEST_F(CrossPromotion, AHostileConfigReadsNoLocalFileAndWritesOnlyToItsCache) {
    const std::filesystem::path data = Host::Current().DataFolder();
    const std::string localPicture = "file://" + (data / "local.png").string();
    WriteFile(data / "local.png", Bitmap(4, 4).EncodePng());
    server.Redirect("/moved", localPicture);
    server.Serve("/p?to=../../outside.png", Bitmap(4, 4).EncodePng());
    const Json ads = Json::Array();
    for (const std::string& picture : {localPicture, server.Url("/moved"), server.Url("/p?to=../../outside.png")})
        ads.Add(Json::Object({{"adsUrl", "javascript:open()"}, {"floatAdsImageUrl", picture}}));
    server.Serve("/config", Json::Object({{"adsList", ads}}).ToJson());

    const Ref<CrossAdsManager> manager = Load("/config");
    RunUntil([&] { return manager->cachedTextures.at(2) != nullptr; });
    RunSeconds(1);
    EXPECT_FALSE(manager->cachedTextures.at(0));
    EXPECT_FALSE(manager->cachedTextures.at(1));
    std::set<std::filesystem::path> written;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        if (entry.is_regular_file()) written.insert(relative(entry.path(), data));
    }
    const std::filesystem::path cached =
        std::filesystem::path("cache") / (Md5Hex(server.Url("/p?to=../../outside.png")) + ".png");
    EXPECT_EQ(written, (std::set<std::filesystem::path>{"local.png", cached}));

    manager->ShowFloatAds();
    RunSeconds(2);
    World::FindFirst<FloatAdManager>()->OnClickFloatAds();
    EXPECT_TRUE(HeadlessHost::Get().record.pages.empty());
}

TEST_F(CrossPromotion, FallsBackOnTheBuiltInConfigWhateverGoesWrong) {
    server.Stall("/hangs");
    server.Serve("/huge", "{" + std::string(20'000, ' ') + "}");
    server.Serve("/empty", "");
    server.Serve("/page", "<html>");
    server.Serve("/list", "[1]");
    server.Serve("/wrong", R"({"adsList": [{"adsUrl": []}]})");
    for (const char* path : {"/missing", "/huge", "/empty", "/page", "/list", "/wrong", "/hangs"}) {
        EXPECT_EQ(Load(path)->config.value().countryIpUrl, "built in") << path;
    }
}

TEST(CrossPromotionLog, StartsOverWithItsFiftiethLine) {
    CrossAdsDebug::enableLog = true;
    for (int line = 1; line <= 51; ++line) CrossAdsDebug::LogMessage(ToText(line));
    EXPECT_EQ(CrossAdsDebug::Instance()->logMessage(), "\n50\n51");
}

TEST(AdvertManager, KeepsTheLastVideoRequestUntilANetworkAnswers) {
    const Ref<AdmobManager> manager = AdmobManager::Instance();
    const Ref<SceneObject> second = Template::PlaceText("AdmobManager: {}");
    std::string answered;
    manager->ShowRewardBasedVideo([&](const AdsCallback&) { answered += "first"; });
    manager->ShowRewardBasedVideo([&](const AdsCallback& outcome) { answered += outcome.text; });
    RunSeconds(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(answered, "");
    for (int i = 0; i < 2; ++i) manager->Run(manager->ISrcVideoCallback());
    RunSeconds(1);
    EXPECT_EQ(answered, "SUCCESS");
}

}  // namespace
