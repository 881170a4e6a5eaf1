/*
 * Keeps at most one prompt open, in openPrompt: Open places it from a template, and Confirm,
 * Cancel or the back key takes it down.
 */
#include "host/standin/HostPrompt.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

REGISTER_BEHAVIOUR(HostPrompt);

namespace {

Ref<HostPrompt> openPrompt;

void CancelPromptOnBackKey() {
    if (!openPrompt || !Input::KeyPressed(Key::Escape)) return;
    Input::Swallow(Key::Escape);
    openPrompt->Cancel();
}

}  // namespace

FRAME_SYSTEM(Pointer, CancelPromptOnBackKey);

void HostPrompt::Describe(Fields& fields) {
    REQUIRED_FIELDS(detail_);
    ACTIONS(Confirm, Cancel);
}

bool HostPrompt::AskPurchase(Host::RewardCallback onReward) { return Open("Purchase", std::move(onReward)) != nullptr; }
bool HostPrompt::AskVideo(Host::RewardCallback onReward) { return Open("Video", std::move(onReward)) != nullptr; }
void HostPrompt::ShowPrivacy() { Open("Privacy"); }
void HostPrompt::ShowMoreGames() { Open("MoreGames"); }

void HostPrompt::ShowAddress(const std::string& url) {
    if (const Ref<HostPrompt> prompt = Open("Address")) prompt->detail_->SetText(url);
}

Ref<HostPrompt> HostPrompt::Current() { return openPrompt; }

Ref<HostPrompt> HostPrompt::Open(const std::string& name, Host::RewardCallback onReward) {
    // A waiting purchase or video is not replaced, or its callback would be lost; the null tells
    // the caller so.
    if (openPrompt && openPrompt->OffersReward()) return nullptr;
    if (openPrompt) openPrompt->Cancel();
    openPrompt = Template::Place("Host/" + name)->Get<HostPrompt>();
    openPrompt->Object()->KeepAcrossScenes();
    openPrompt->onReward_ = std::move(onReward);
    return openPrompt;
}

void HostPrompt::Confirm() {
    // Cancel clears onReward_, so the callback is copied first. It runs last, when openPrompt is
    // empty again, so that it can open another purchase or video, which Open would otherwise
    // refuse.
    const Host::RewardCallback onReward = onReward_;
    Cancel();
    if (onReward) onReward();
}

void HostPrompt::Cancel() {
    onReward_ = nullptr;
    // A prompt that is no longer the open one must not clear its successor.
    if (openPrompt == this) openPrompt = nullptr;
    SetActive(false);
    Object()->Destroy();
}
