#include <algorithm>
#include <chrono>
#include <thread>

#include "drive/DriveCommand.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/net/Http.h"
#include "engine/render/Sprite.h"
#include "store/crossads/CrossAdsItem.h"
#include "store/crossads/CrossAdsManager.h"

namespace {

constexpr const char* kConfigAddress = "https://ads.invalid/CrossAdsConfigAndroid_brawlvane.txt";
constexpr const char* kPictureAddress = "https://ads.invalid/float.png";
constexpr std::chrono::seconds kPictureWait{10};
constexpr std::chrono::milliseconds kPicturePoll{1};

/// A network that knows one host: the maker's list of apps, with one app and its picture.
class AdvertNetwork : public Http {
public:
    explicit AdvertNetwork(std::string picture) : picture_(std::move(picture)) {}

    std::shared_ptr<const Download> Get(const std::string& url) override {
        const auto download = std::make_shared<Download>();
        download->done = true;
        if (url == kConfigAddress) {
            download->body = Json::Object({{"adsList", Json::Array({Ad()})}, {"changeAdsDuration", 10}}).ToJson();
        } else if (url == kPictureAddress) {
            download->body = picture_;
        } else {
            download->error = "404";
        }
        return download;
    }

private:
    static Json Ad() {
        return Json::Object({{"percentage", 1},
                             {"adsTitle", "另一款游戏"},
                             {"adsDescription", "同一家工作室出品"},
                             {"floatAdsImageUrl", kPictureAddress},
                             {"adsIconUrl", kPictureAddress},
                             {"adsUrl", "https://ads.invalid/app?id=another.game"}});
    }

    std::string picture_;
};

/// Pictures are decoded on other threads, so this wait is in real time, however fast the frames run.
void WaitForPictures(Driver& driver, const std::function<bool()>& haveCome) {
    const auto start = std::chrono::steady_clock::now();
    while (!haveCome() && std::chrono::steady_clock::now() - start < kPictureWait) {
        driver.Step();
        std::this_thread::sleep_for(kPicturePoll);
    }
    if (!haveCome()) Fail("the advert's pictures did not come");
}

// Starts the cross-promotion over against that network, as if it had been there at launch. The game itself never
// opens the list of apps; `list` does.
void Adverts(Driver& driver, Words& words) {
    const Ref<Sprite> picture = Sprite::Load(words.Word());
    if (!picture) Fail("there is no such picture");
    Http::Install(std::make_unique<AdvertNetwork>(picture->EncodePng()));
    CrossAdsManager::instance()->Object()->DestroyNow();
    const Ref<CrossAdsManager> manager = CrossAdsManager::instance();
    manager->Preload(kConfigAddress, "");
    WaitForPictures(driver, [&] { return manager->cachedTextures.size() == 1 && manager->cachedTextures[0]; });
    if (!words.Take("list")) return;
    manager->ShowAdList();
    WaitForPictures(driver, [] {
        return std::ranges::all_of(World::FindAll<CrossAdsItem>(), [](const auto& row) { return row->HasIcon(); });
    });
}

const DriveCommand kAdverts("adverts", "PICTURE [list]", Adverts);

}  // namespace
