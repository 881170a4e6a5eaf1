/*
 * Passes named requests to the host. The public methods go through SendOrLog to ToAndroid, which
 * knows three names and hands on the rest as advert requests.
 */
#include "data/AndroidBridge.h"

#include "data/AppManager.h"
#include "engine/core/Log.h"
#include "host/Host.h"

namespace {

// Without an AppManager the build counts as an ordinary one, and messages are sent.
bool IsReviewBuild() { return AppManager::instance() && AppManager::instance()->isShenHeBao; }

void SendOrLog(std::string_view message, std::string_view reviewLine) {
    if (IsReviewBuild()) Log::Info(reviewLine);
    AndroidBridge::ToAndroid(message);
}

}  // namespace

void AndroidBridge::ShowAd() { SendOrLog("ShowAD", "广告"); }

void AndroidBridge::ShowNewAD() { SendOrLog("ShowNewAD", "广告"); }

void AndroidBridge::ShowVideoAD() { SendOrLog("ShowVudioAD", "视频广告"); }

void AndroidBridge::Privacy() { SendOrLog("Privacy", "隐私政策"); }

void AndroidBridge::MoreGame() { SendOrLog("MoreGame", "更多精彩"); }

void AndroidBridge::ExitGame() {
    SendOrLog("Exit", "退出游戏");
    // ToAndroid drops every message in a review build, so the quit has to be made directly here.
    if (IsReviewBuild()) Host::Current().Quit();
}

void AndroidBridge::ToAndroid(std::string_view msg) {
    if (IsReviewBuild()) return;
    Host& host = Host::Current();
    if (msg == "Privacy") return host.ShowPrivacyPage();
    if (msg == "MoreGame") return host.ShowMoreGames();
    if (msg == "Exit") return host.Quit();
    host.RequestAdvert(std::string(msg));
}
