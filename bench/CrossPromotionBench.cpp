#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <sstream>

#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/net/OnlineHttp.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Display.h"
#include "engine/scene/Resources.h"
#include "menus/GUIManager2.h"
#include "menus/SceneLoadingBar.h"
#include "store/crossads/CrossAdsManager.h"
#include "support/LoopbackServer.h"
#include "support/PictureHeads.h"

namespace {

constexpr int kHugeSide = 8192;
constexpr int kHugePictures = 6;
constexpr int kLargestTakenSide = 2048;
constexpr int kFramesAfterwards = 100;

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

/// Not flat, so that decoding it costs what a real picture's does.
std::string LargestTakenPng() {
    Bitmap picture(kLargestTakenSide, kLargestTakenSide);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            picture.At(x, y) = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(x ^ y), 255};
        }
    }
    return picture.EncodePng();
}

// The home screen in a real window while a loopback server serves the cross-promotion six PNGs of 8192 pixels a
// side (about 261 KB each), two JPEGs whose heads give as much, and two pictures of the largest size taken; then as a
// later launch finds them in the cache. Beside it, in the same run, the same screen with no adverts. The budget is
// 25 ms a frame and 50 MB of heap.
void HostileAdvertPicturesInAWindow(benchmark::State& state) {
    Log::SetThreshold(Log::Level::Problem);
    static Display window("Brawlvane", Display::Mode::Window);
    std::ostringstream output;
    Driver driver{{.save = Resources::ProjectFolder() + "/tests/saves/veteran.json"}, output};
    driver.Until([] { return GUIManager2::instance() && !SceneLoadingBar::isShown; });
    Http::Install(std::make_unique<OnlineHttp>());

    LoopbackServer server;
    const std::string huge = Bitmap(kHugeSide, kHugeSide).EncodePng();
    state.counters["hugePngKB"] = static_cast<double>(huge.size()) / 1e3;
    const Json ads = Json::Array();
    const auto serve = [&](const std::string& path, const std::string& bytes) {
        server.Serve(path, bytes);
        ads.Add(Json::Object({{"percentage", 1}, {"adsUrl", "app=" + path}, {"floatAdsImageUrl", server.Url(path)}}));
    };
    for (int i = 0; i < kHugePictures; ++i) serve(Format("/huge{}.png", i), huge);
    for (int i = 0; i < 2; ++i)
        serve(Format("/huge{}.jpg", i), JpegHead(kHugeSide, kHugeSide) + std::string(1 << 20, '\0'));
    const std::string largest = LargestTakenPng();
    for (int i = 0; i < 2; ++i) serve(Format("/largest{}.png", i), largest);
    server.Serve("/config", Json::Object({{"adsList", ads}, {"changeAdsDuration", 5}}).ToJson());

    const auto longestFrame = [&](const std::function<bool()>& until, double& mostHeap) {
        double longest = 0;
        for (int after = 0; after < kFramesAfterwards;) {
            const auto start = std::chrono::steady_clock::now();
            driver.Step();
            window.Present(0);
            longest = std::max(
                longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            mostHeap = std::max(mostHeap, HeapMegabytes());
            if (until()) ++after;
        }
        return longest;
    };
    const auto load = [&] {
        CrossAdsManager::instance()->Object()->DestroyNow();
        const Ref<CrossAdsManager> manager = CrossAdsManager::instance();
        manager->Preload(server.Url("/config"), "");
        return manager;
    };
    const auto picturesIn = [](const Ref<CrossAdsManager>& manager) {
        return manager->cachedTextures.size() > kHugePictures + 2 && manager->cachedTextures.back() &&
               manager->cachedTextures.at(kHugePictures + 2);
    };

    for (auto _ : state) {
        double heapBefore = HeapMegabytes(), mostHeap = heapBefore;
        // The screen's own pictures are made ready first.
        longestFrame([] { return true; }, mostHeap);
        state.counters["noAdvertsMs"] = longestFrame([] { return true; }, mostHeap);
        heapBefore = mostHeap = HeapMegabytes();
        Ref<CrossAdsManager> manager = load();
        state.counters["hostileMs"] = longestFrame([&] { return picturesIn(manager); }, mostHeap);
        state.counters["heapGrowthMB"] = mostHeap - heapBefore;
        manager = load();
        state.counters["fromCacheMs"] = longestFrame([&] { return picturesIn(manager); }, mostHeap);
    }
}
BENCHMARK(HostileAdvertPicturesInAWindow)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
