#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/storage/TemporaryFolder.h"
#include "host/Host.h"
#include "host/PurchaseLedger.h"

/// The host of scripts and tests: it touches no device, and keeps a record of what it was asked.
/// Toasts, notices and the purchase dialog show in the scene as they do on the desktop.
class HeadlessHost : public Host {
public:
    struct Record {
        std::vector<std::string> toasts;
        std::vector<std::string> pages;  // "privacy", "more games", or an address.
        std::vector<std::string> adverts;
        std::vector<std::string> rewardKeys;  // Of videos and purchases.
        std::vector<Notification> notifications;
        int frameRate = 0;
        int renderHeightCap = 0;
        bool quit = false;
        std::vector<std::string> startFailures;
    };

    /// Without a data folder, it makes a temporary one when first asked.
    explicit HeadlessHost(std::filesystem::path dataFolder = {});

    /// The current host, which must be a headless one.
    static HeadlessHost& Get();

    /// Ends the open video or purchase as the player would. Throws when there is none.
    void AnswerRequest(bool granted);

    Record record;
    /// What a test may change about the device.
    HostSettings settings;
    bool networkReachable = true;
    std::vector<std::string> installedApps;
    int displayHeight = 720;
    /// The store's price texts by product id; a product without one is not on sale.
    std::map<std::string, std::string> prices;

    void ShowToast(const std::string& text) override;
    void ShowPrivacyPage() override;
    void ShowMoreGames() override;
    void OpenAddress(const std::string& url) override;
    void RequestAdvert(const std::string& kind) override { record.adverts.push_back(kind); }
    bool RequestVideo(const std::string& key, RewardCallback onReward) override;
    bool RequestPurchase(const std::string& key, PurchaseCallback onPurchase) override;
    std::optional<std::vector<OwedPurchase>> OwedPurchases() override;
    void MarkDelivered(const std::string& purchaseId) override;
    std::string LocalPrice(const std::string& productId) override;
    void ScheduleNotification(const Notification& notification) override;
    void CancelNotifications() override { record.notifications.clear(); }
    std::string DeviceId() override { return "headless"; }
    std::string DeviceName() override { return "headless"; }
    bool IsNetworkReachable() override { return networkReachable; }
    bool IsAppInstalled(const std::string& package) override;
    void SetFrameRate(int framesPerSecond) override { record.frameRate = framesPerSecond; }
    int DisplayHeight() override { return displayHeight; }
    void SetRenderHeightCap(int lines) override { record.renderHeightCap = lines; }
    void ShowStartFailure(const std::string& reason) override { record.startFailures.push_back(reason); }
    void Quit() override { record.quit = true; }
    std::filesystem::path DataFolder() override;
    const HostSettings& Settings() override { return settings; }

private:
    std::filesystem::path dataFolder_;
    std::optional<TemporaryFolder> temporaryFolder_;
};
