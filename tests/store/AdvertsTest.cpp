/*
 * Runs the cross-promotion adverts against a local web server: a manager downloads a config,
 * fetches the pictures that it lists, keeps them in a cache folder and shows them on a floating
 * button or in a list. The fixture's Load makes a new manager for each simulated launch, while the
 * cache and the server's list of requests live on through a test, so that a second launch shows
 * what is reused. Downloads take real time, so the tests wait with the fixture's RunUntil, which
 * sleeps between frames. Two tests at the end cover the advert log and the rewarded video callback
 * without a server.
 */
#include <set>
#include <thread>

#include "engine/core/Files.h"
#include "engine/net/Md5.h"
#include "engine/net/OnlineHttp.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/storage/KeyValueStore.h"
#include "host/headless/HeadlessHost.h"
#include "store/AdmobManager.h"
#include "store/crossads/AdPicture.h"
#include "store/crossads/CrossAdsDebug.h"
#include "store/crossads/CrossAdsManager.h"
#include "store/crossads/FloatAdManager.h"
#include "support/Frames.h"
#include "support/LoopbackServer.h"
#include "support/PictureHeads.h"

namespace {

using namespace std::chrono_literals;

class CrossPromotion : public testing::Test {
protected:
    void SetUp() override {
        // The text "built in" marks the fallback config, so a test can tell from countryIpUrl
        // which one was taken.
        Resources::Override("DefaultConfig_Android.json", R"({"adsList": [], "countryIpUrl": "built in"})");
        // Small limits keep the tests quick: an answer that hangs is given up after two seconds,
        // and 20,000 bytes are already too many.
        Http::Install(std::make_unique<OnlineHttp>(HttpLimits{.time = 2s, .bytes = 10'000}));
    }

    // Waits for something that depends on a download. The 10,000 rounds of 2 ms give it at least
    // 20 seconds, and the condition is asked once more at the end, so it must still hold then. A
    // failed assertion here leaves this function but not the test that called it.
    static void RunUntil(const std::function<bool()>& holds) {
        for (int i = 0; i < 10'000 && !holds(); ++i) {
            std::this_thread::sleep_for(2ms);
            RunFrames();
        }
        ASSERT_TRUE(holds());
    }
    /// A new manager, as at the start of a run, that has finished loading its config from `path`.
    Ref<CrossAdsManager> Load(const std::string& path) {
        // Destroyed at once, so that the next call of instance() can't return the old manager with
        // its config already loaded.
        CrossAdsManager::instance()->Object()->DestroyNow();
        const Ref<CrossAdsManager> manager = CrossAdsManager::instance();
        manager->Preload(server.Url(path), "");
        RunUntil([&] { return manager->config.has_value(); });
        return manager;
    }
    Json Ad(const char* storeAddress, const char* picture) const {
        // The key "unknown" goes along in each entry to show that an unfamiliar key doesn't spoil
        // it.
        return Json::Object({{"adsUrl", storeAddress}, {"floatAdsImageUrl", server.Url(picture)}, {"unknown", 1}});
    }

    LoopbackServer server;
};

TEST_F(CrossPromotion, TheFloatingButtonRotatesByWeightAndOpensOnlyWebAddresses) {
    const Json ads = Json::Array({Ad("file:///etc/passwd", "/picture"), Ad("https://example.invalid/app", "/picture")});
    // A weight of 1 against 3, which gives the second advert four of the six picks below. The
    // weights must be set before the config is turned into text.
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
        // As long as the config's changeAdsDuration, so the next round meets the next pick.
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
    // This drops the middle advert, so "three" moves up to index 1 and "/never" needs no answer
    // from the server.
    HeadlessHost::Get().installedApps = {"two"};

    for (int run = 0; run < 2; ++run) {
        const Ref<CrossAdsManager> manager = Load("/config");
        // A second Preload on the same manager must not download again: the count below allows one
        // request for the config in each of the two runs.
        manager->Preload(server.Url("/config"), "");
        ASSERT_EQ(manager->cachedShowedAdTimers, (std::vector<float>{1, 1}));
        RunUntil([&] { return manager->cachedTextures.at(1) != nullptr; });
        EXPECT_EQ(manager->cachedAdList.at(1).adsUrl, "three");
        EXPECT_FALSE(manager->cachedTextures.at(0));
    }
    EXPECT_EQ(std::ranges::count(server.Requests(), "/config"), 2);
    // The first run stored the picture and the second took it from the disk.
    EXPECT_EQ(std::ranges::count(server.Requests(), "/picture"), 1);
    const std::filesystem::path cache = Host::Current().DataFolder() / "cache";
    EXPECT_TRUE(exists(cache / (Md5Hex(server.Url("/picture")) + ".png")));
    EXPECT_FALSE(exists(cache / (Md5Hex(server.Url("/text")) + ".png")));
}

// The address goes into the store, and so into every flush after.
TEST_F(CrossPromotion, KeepsTheCountryAddressOnlyWhereItIsOneInLength) {
    const std::string address = "https://example.invalid/country";
    // The short address comes first and is stored. The second is over 5,000 characters long and
    // must leave the stored one as it was.
    for (const std::string& given : {address, address + "?" + std::string(5000, 'x')}) {
        server.Serve("/config", Json::Object({{"adsList", Json::Array()}, {"countryIpUrl", given}}).ToJson());
        Load("/config");
        EXPECT_EQ(KeyValueStore::Current().GetText("countryIpUrl"), address) << given.size();
    }
}

// Otherwise a server that names new pictures at each launch fills the player's disk.
TEST_F(CrossPromotion, TheCacheKeepsOnlyThePicturesOfTheLatestDownloadedConfig) {
    const std::filesystem::path cache = Host::Current().DataFolder() / "cache";
    const auto cacheFile = [&](const char* path) { return cache / (Md5Hex(server.Url(path)) + ".png"); };
    const std::string png = Bitmap(4, 4).EncodePng();
    WriteFile(cacheFile("/picture"), png);
    WriteFile(cacheFile("/gone"), png);
    server.Serve("/config", Json::Object({{"adsList", Json::Array({Ad("one", "/picture")})}}).ToJson());

    // Nothing is served at this path, so the manager falls back on the built-in config. That one
    // lists no pictures, yet it must not empty the cache.
    Load("/missing");
    EXPECT_TRUE(exists(cacheFile("/gone"))) << "the built-in config is no reason to forget";
    const Ref<CrossAdsManager> manager = Load("/config");
    RunUntil([&] { return manager->cachedTextures.at(0) != nullptr; });
    EXPECT_FALSE(exists(cacheFile("/gone")));
    EXPECT_TRUE(exists(cacheFile("/picture")));
    // The whole list of requests, in order. No picture is among them, so the texture came from the
    // file written above.
    EXPECT_TRUE(server.Requests() == std::vector<std::string>({"/missing", "/config"})) << "the kept picture was read";
}

TEST_F(CrossPromotion, AKeptPictureThatNoLongerReadsIsDownloadedAgain) {
    const std::string png = Bitmap(4, 2).EncodePng();
    server.Serve("/picture", png);
    server.Serve("/config", Json::Object({{"adsList", Json::Array({Ad("one", "/picture")})}}).ToJson());
    const std::filesystem::path kept =
        Host::Current().DataFolder() / "cache" / (Md5Hex(server.Url("/picture")) + ".png");
    // Half of the bytes: the file is there under the right name but can't be decoded, so its
    // presence alone must not count as a hit.
    WriteFile(kept, png.substr(0, png.size() / 2));

    const Ref<CrossAdsManager> manager = Load("/config");
    RunUntil([&] { return manager->cachedTextures.at(0) != nullptr; });
    EXPECT_EQ(manager->cachedTextures.at(0)->Size(), Vec2(4, 2));
    EXPECT_EQ(std::ranges::count(server.Requests(), "/picture"), 1);
    EXPECT_TRUE(Bitmap::Read(kept));
}

TEST_F(CrossPromotion, AHostileConfigReadsNoLocalFileAndWritesOnlyToItsCache) {
    const std::filesystem::path data = Host::Current().DataFolder();
    const std::string localPicture = "file://" + (data / "local.png").string();
    // A real picture, so if it isn't shown, that is due to its address and not to its content.
    WriteFile(data / "local.png", Bitmap(4, 4).EncodePng());
    server.Redirect("/moved", localPicture);
    server.Serve("/p?to=../../outside.png", Bitmap(4, 4).EncodePng());
    const Json ads = Json::Array();
    // One address names the local file outright, one reaches it through a redirect, and the third
    // is an ordinary download with a path in its query.
    for (const std::string& picture : {localPicture, server.Url("/moved"), server.Url("/p?to=../../outside.png")})
        ads.Add(Json::Object({{"adsUrl", "javascript:open()"}, {"floatAdsImageUrl", picture}}));
    server.Serve("/config", Json::Object({{"adsList", ads}}).ToJson());

    const Ref<CrossAdsManager> manager = Load("/config");
    RunUntil([&] { return manager->cachedTextures.at(2) != nullptr; });
    // The third picture has arrived by now, and the extra second gives the other two time to turn
    // up if they were going to.
    RunSeconds(1);
    EXPECT_FALSE(manager->cachedTextures.at(0));
    EXPECT_FALSE(manager->cachedTextures.at(1));
    std::set<std::filesystem::path> written;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        if (entry.is_regular_file()) written.insert(relative(entry.path(), data));
    }
    // The file name is the MD5 of the whole address, so the dots and slashes in the query have no
    // part in the path.
    const std::filesystem::path cached =
        std::filesystem::path("cache") / (Md5Hex(server.Url("/p?to=../../outside.png")) + ".png");
    EXPECT_EQ(written, (std::set<std::filesystem::path>{"local.png", cached}));

    manager->ShowFloatAds();
    RunSeconds(2);
    World::FindFirst<FloatAdManager>()->OnClickFloatAds();
    // The advert's address is a script and not a web page, so the click opens nothing.
    EXPECT_TRUE(HeadlessHost::Get().record.pages.empty());
}

TEST(AdvertPicture, IsJudgedByItsLengthAndItsHeadAlone) {
    // A side of 2048 is still taken and 2049 is not, whether it is the width or the height. The
    // file over the limit has a good head of 16 by 16, so its length alone decides. An empty
    // refusal means that the picture is taken.
    const std::tuple<const char*, std::string, bool> kCases[] = {
        {"2048 a side", PngHead(2048, 2048), true},
        {"a JPEG of 2048 a side", JpegHead(2048, 2048), true},
        {"too wide", PngHead(2049, 16), false},
        {"too tall", JpegHead(16, 2049, true), false},
        {"over 4 MB", PngHead(16, 16) + std::string(AdPicture::kMostBytes, '\0'), false},
        {"a page", "<html><body>not a picture</body></html>", false},
    };
    for (const auto& [name, bytes, isTaken] : kCases) EXPECT_EQ(AdPicture::Refusal(bytes).empty(), isTaken) << name;
}

TEST_F(CrossPromotion, RefusesHugePicturesBeforeDecodingAndKeepsTheRestAtTheSizeShown) {
    std::vector<std::string> warnings;
    Log::SetListener([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning) warnings.emplace_back(line);
    });
    // Heads alone: decoding either would fail on its missing pixels, and say so in other words.
    server.Serve("/huge.png", PngHead(8192, 8192));
    server.Serve("/huge.jpg", JpegHead(4000, 3000));
    // Scaled so that the longer side becomes 256: 600 by 300 turns into 256 by 128.
    server.Serve("/wide.png", Bitmap(600, 300, {0, 200, 0, 255}).EncodePng());
    const std::filesystem::path cache = Host::Current().DataFolder() / "cache";
    const auto cacheFile = [&](const char* path) { return cache / (Md5Hex(server.Url(path)) + ".png"); };
    // As an older version left them: one kept at its full size, and one past the length allowed.
    WriteFile(cacheFile("/old.png"), Bitmap(512, 512, {0, 0, 200, 255}).EncodePng());
    // This path isn't served, so once the kept file is refused for its length there is no other
    // source and the advert stays without a picture.
    WriteFile(cacheFile("/long.png"), PngHead(16, 16) + std::string(AdPicture::kMostBytes, '\0'));
    const Json ads = Json::Array();
    for (const char* picture : {"/huge.png", "/huge.jpg", "/wide.png", "/old.png", "/long.png"}) {
        ads.Add(Ad(picture, picture));
    }
    // With the five above that makes 25 adverts, of which the manager keeps the first 20.
    for (int more = 0; more < 20; ++more) ads.Add(Ad("more", "/wide.png"));
    server.Serve("/config", Json::Object({{"adsList", ads}}).ToJson());

    const Ref<CrossAdsManager> manager = Load("/config");
    ASSERT_EQ(manager->cachedAdList.size(), 20u);
    RunUntil([&] { return manager->cachedTextures.at(2) && manager->cachedTextures.at(3); });
    RunSeconds(1);
    for (const int refused : {0, 1, 4}) EXPECT_FALSE(manager->cachedTextures.at(refused)) << refused;
    EXPECT_EQ(manager->cachedTextures.at(2)->Size(), Vec2(256, 128));
    EXPECT_EQ(manager->cachedTextures.at(3)->Size(), Vec2(256, 256));
    // The files themselves must have shrunk too, including the one that was 512 a side when the
    // run began.
    for (const auto& [path, side] : {std::pair{"/wide.png", 256}, std::pair{"/old.png", 256}}) {
        const std::optional<Bitmap> kept = Bitmap::Read(cacheFile(path));
        ASSERT_TRUE(kept) << path;
        EXPECT_EQ(kept->Width(), side) << path;
    }
    EXPECT_FALSE(exists(cacheFile("/huge.png")));
    EXPECT_FALSE(exists(cacheFile("/huge.jpg")));
    const auto warned = [&](const std::string& words) {
        return std::ranges::any_of(warnings,
                                   [&](const std::string& line) { return line.find(words) != std::string::npos; });
    };
    // The size in the message shows that the head was read and refused, because a failed decode
    // would be reported differently.
    EXPECT_TRUE(warned("gives 8192 by 8192 pixels"));
    EXPECT_TRUE(warned("gives 4000 by 3000 pixels"));
    EXPECT_TRUE(warned(Format("its file of {} bytes", AdPicture::kMostBytes + PngHead(16, 16).size())));
    // The listener refers to the local list of warnings and must be gone before that list is.
    Log::SetListener(nullptr);
}

TEST_F(CrossPromotion, FallsBackOnTheBuiltInConfigWhateverGoesWrong) {
    server.Stall("/hangs");
    server.Serve("/huge", "{" + std::string(20'000, ' ') + "}");
    server.Serve("/empty", "");
    server.Serve("/page", "<html>");
    server.Serve("/list", "[1]");
    server.Serve("/wrong", R"({"adsList": [{"adsUrl": []}]})");
    // In turn: not found, over the byte limit, no text, not JSON, a list where an object belongs,
    // a field of the wrong type, and an answer that never comes. The last one costs the full two
    // seconds of the time limit.
    for (const char* path : {"/missing", "/huge", "/empty", "/page", "/list", "/wrong", "/hangs"}) {
        EXPECT_EQ(Load(path)->config.value().countryIpUrl, "built in") << path;
    }
}

// A config is downloaded at every launch and kept for the run, so one past its cap is never read nor kept.
TEST_F(CrossPromotion, RefusesAConfigPastItsCapAndTakesTheBuiltInOne) {
    // The download limit goes up to 8 MiB, so that the large config is turned away by the
    // manager's own cap and not by the HTTP client.
    Http::Install(std::make_unique<OnlineHttp>(HttpLimits{.time = 2s, .bytes = 8 << 20}));
    const auto config = [&](size_t titleLength) {
        const Json ad = Ad("market://details?id=com.example.other", "/none.png");
        ad.Set("adsTitle", std::string(titleLength, 'x'));
        return Json::Object({{"adsList", Json::Array({ad})}, {"countryIpUrl", "downloaded"}}).ToJson();
    };
    server.Serve("/small", config(1000));
    // The title alone is as long as the cap, so the JSON around it takes the config past it.
    server.Serve("/large", config(CrossAdsManager::kMostConfigBytes));
    EXPECT_EQ(Load("/small")->config.value().countryIpUrl, "downloaded");
    const Ref<CrossAdsManager> manager = Load("/large");
    EXPECT_EQ(manager->config.value().countryIpUrl, "built in");
    EXPECT_TRUE(manager->config->adsList->empty());
}

TEST(CrossPromotionLog, StartsOverWithItsFiftiethLine) {
    CrossAdsDebug::enableLog = true;
    for (int line = 1; line <= 51; ++line) CrossAdsDebug::LogMessage(ToText(line));
    // The fiftieth line clears the text before it is added, and each line brings its own line
    // break in front, so 50 and 51 are left.
    EXPECT_EQ(CrossAdsDebug::instance()->logMessage(), "\n50\n51");
}

TEST(AdvertManager, KeepsTheLastVideoRequestUntilANetworkAnswers) {
    const Ref<AdmobManager> manager = AdmobManager::instance();
    // A second manager placed in the scene removes itself, and the reference to it tests false
    // afterwards.
    const Ref<SceneObject> second = Template::PlaceText("AdmobManager: {}");
    std::string answered;
    manager->ShowRewardBasedVideo([&](const AdsCallback&) { answered += "first"; });
    // Replaces the first request, whose callback is then never called.
    manager->ShowRewardBasedVideo([&](const AdsCallback& outcome) { answered += outcome.text; });
    RunSeconds(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(answered, "");
    // The answer is delivered twice, but the callback is used up by the first delivery, so the
    // text is added once.
    for (int i = 0; i < 2; ++i) manager->Run(manager->ISrcVideoCallback());
    RunSeconds(1);
    EXPECT_EQ(answered, "SUCCESS");
}

}  // namespace
