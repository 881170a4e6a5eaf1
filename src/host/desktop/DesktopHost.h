#pragma once

#include "engine/render/Display.h"
#include "host/Host.h"
#include "host/PurchaseLedger.h"
#include "host/desktop/DesktopInput.h"
#include "host/desktop/FramePacer.h"

/// The game in a window. What only a phone can do is logged, or stood in for by a dialog.
class DesktopHost : public Host {
public:
    struct Options {
        /// Empty for the user's own data folder.
        std::filesystem::path dataFolder;
        bool fullscreen = false;
    };

    /// Throws, in words fit for the player, when there is no display, no graphics or no usable data folder.
    explicit DesktopHost(const Options& options);
    ~DesktopHost() override;

    /// Steps and draws frames until the game quits or the window is closed. It sleeps while the window has no focus.
    void Run(const std::function<void(float realSeconds)>& step, const std::function<void(bool)>& setFocus);
    /// Tells the player why the game cannot go on, in a window of the desktop's own that waits until it is closed.
    static void ShowFailureBox(const std::string& reason, SDL_Window* parent = nullptr);
    /// In the copy of the game that shows the box for it: shows the box and says so.
    static bool ShowFailureBoxIfAsked();
    static constexpr const char* kFailureBoxVariable = "BRAWLVANE_FAILURE_BOX";

    void ShowToast(const std::string& text) override;
    void ShowPrivacyPage() override;
    void ShowMoreGames() override;
    void OpenAddress(const std::string& url) override;
    void RequestAdvert(const std::string& kind) override;
    bool RequestVideo(const std::string& key, RewardCallback onReward) override;
    bool RequestPurchase(const std::string& key, PurchaseCallback onPurchase) override;
    std::optional<std::vector<OwedPurchase>> OwedPurchases() override { return ledger_.Owed(); }
    void MarkDelivered(const std::string& purchaseId) override { ledger_.MarkDelivered(purchaseId); }
    void ScheduleNotification(const Notification& notification) override;
    void CancelNotifications() override;
    std::string DeviceId() override;
    std::string DeviceName() override;
    bool IsNetworkReachable() override { return !settings_.crossPromotionHost.empty(); }
    bool IsAppInstalled(const std::string&) override { return false; }
    void SetFrameRate(int framesPerSecond) override { pacer_.SetRate(framesPerSecond); }
    int DisplayHeight() override;
    void SetRenderHeightCap(int lines) override { renderHeightCap_ = lines; }
    void ShowStartFailure(const std::string& reason) override { startFailure_ = reason; }
    void Quit() override { quitting_ = true; }
    std::filesystem::path DataFolder() override { return dataFolder_; }
    const HostSettings& Settings() override { return settings_; }

private:
    void Handle(const SDL_Event& event);
    void ShowPendingFailure();
    void SleepUntilFocused();

    Display display_;
    std::filesystem::path dataFolder_;
    /// Read or made once a run, so that a folder that cannot keep it still gives one id.
    std::string deviceId_;
    HostSettings settings_;
    PurchaseLedger ledger_;
    DesktopInput input_;
    FramePacer pacer_;
    int renderHeightCap_ = 0;
    bool hasFocus_ = true;
    bool quitting_ = false;
    bool hasPresented_ = false;
    /// Shown once the frame that says it is on the screen, so that the box does not hide an unfinished picture.
    std::string startFailure_;
};
