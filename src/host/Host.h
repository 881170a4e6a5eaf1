#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "host/HostSettings.h"

/// A reminder that the device shows while the app is closed. How much of it is shown is the device's choice.
struct Notification {
    int id = 0;
    double delaySeconds = 0;
    std::string title;
    std::string body;
    /// Behind the reminder.
    Color color;
    bool hasSound = false;
    bool vibrates = false;
    bool lights = false;
    /// None when empty.
    std::string largeIcon;
    /// The device's own sound when empty.
    std::string soundName;
    std::string channel;
    std::vector<std::string> actions;
};

/// A purchase that the player confirmed and paid for. The host keeps it as owed until the game says it is delivered.
struct OwedPurchase {
    /// Unique to this purchase, and the same each time the host hands it over.
    std::string id;
    /// The key that the game asked for.
    std::string key;

    bool operator==(const OwedPurchase&) const = default;
};

/// Everything that the game asks of the device and of the app around it. No call blocks or takes the focus.
class Host {
public:
    /// Runs on a later frame if the player went through with the request, and never if they backed out.
    /// Capture objects by Ref: the scene may have changed by then.
    using RewardCallback = std::function<void()>;
    /// Runs once the purchase is kept as owed, which it stays, should the callback never run, until `MarkDelivered`.
    using PurchaseCallback = std::function<void(const OwedPurchase&)>;

    /// The host handed in at start-up; a headless one until then.
    static Host& Current();
    /// The caller keeps the host alive until it installs another, or null.
    static void Install(Host* host);

    virtual ~Host() = default;

    /// How long a toast stays on the screen; a later one takes its place at once.
    static constexpr float kToastSeconds = 2.4f;
    virtual void ShowToast(const std::string& text) = 0;
    virtual void ShowPrivacyPage() = 0;
    virtual void ShowMoreGames() = 0;
    virtual void OpenAddress(const std::string& url) = 0;

    virtual void RequestAdvert(const std::string& kind) = 0;
    /// One video or purchase is open at a time; a request made meanwhile is dropped, and answers false.
    virtual bool RequestVideo(const std::string& key, RewardCallback onReward) = 0;
    virtual bool RequestPurchase(const std::string& key, PurchaseCallback onPurchase) = 0;
    /// The purchases confirmed and not yet delivered, oldest first; none when the host cannot tell.
    virtual std::optional<std::vector<OwedPurchase>> OwedPurchases() = 0;
    /// The game has stored what `purchaseId` bought: the host stops handing it over.
    virtual void MarkDelivered(const std::string& purchaseId) = 0;
    /// A product's price in the player's currency; empty where the host has no store to ask.
    virtual std::string LocalPrice(const std::string& /*productId*/) { return ""; }

    virtual void ScheduleNotification(const Notification& notification) = 0;
    virtual void CancelNotifications() = 0;

    virtual std::string DeviceId() = 0;  // The same on every run.
    virtual std::string DeviceName() = 0;
    virtual bool IsNetworkReachable() = 0;  // Constant through a run.
    virtual bool IsAppInstalled(const std::string& package) = 0;
    static std::string AppVersion();

    virtual void SetFrameRate(int framesPerSecond) = 0;
    /// The display's own height in pixels.
    virtual int DisplayHeight() = 0;
    /// Draws at no more than this many lines (0 for no cap). The window and the logical screen stay as they are.
    virtual void SetRenderHeightCap(int lines) = 0;

    /// The game cannot start, for this reason. The host tells the player in a way of its own as well, since the game's
    /// own screen may be what failed.
    virtual void ShowStartFailure(const std::string& reason) = 0;

    /// Ends the app once this frame is over; behaviours then get OnQuit.
    virtual void Quit() = 0;

    /// An existing folder for the app's own files.
    virtual std::filesystem::path DataFolder() = 0;
    virtual const HostSettings& Settings() = 0;
};
