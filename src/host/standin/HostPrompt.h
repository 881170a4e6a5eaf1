#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "host/Host.h"

class Text;

/// The dialog that stands in for what a phone would open outside the game: a purchase, a video, a web page.
/// It covers the game, takes the back key for itself and outlives a change of scene.
class HostPrompt : public Behaviour {
public:
    /// Each of these is dropped while a purchase or video is open, and replaces a notice. The two that ask answer
    /// whether they were taken.
    static bool AskPurchase(Host::RewardCallback onReward);
    static bool AskVideo(Host::RewardCallback onReward);
    static void ShowPrivacy();
    static void ShowMoreGames();
    static void ShowAddress(const std::string& url);

    /// None unless one is open.
    static Ref<HostPrompt> Current();

    bool OffersReward() const { return onReward_ != nullptr; }
    void Confirm();
    void Cancel();

    void Describe(Fields& fields) override;

private:
    static Ref<HostPrompt> Open(const std::string& name, Host::RewardCallback onReward = nullptr);

    Ref<Text> detail_;
    Host::RewardCallback onReward_;
};
