/*
 * Answers host calls from memory: requests are noted in the record, and those with something to
 * show also open the same prompts and toasts as the desktop host. Purchases go through a ledger in
 * the data folder, and AnswerRequest then plays the player's part on the open prompt.
 */
#include "host/headless/HeadlessHost.h"

#include <algorithm>
#include <utility>

#include "engine/core/Error.h"
#include "host/standin/HostPrompt.h"
#include "host/standin/HostToast.h"

HeadlessHost::HeadlessHost(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {
    // With no folder given, the settings keep their defaults and no temporary folder is made yet.
    if (!dataFolder_.empty()) settings = HostSettings::Load(dataFolder_);
}

HeadlessHost& HeadlessHost::Get() { return dynamic_cast<HeadlessHost&>(Host::Current()); }

void HeadlessHost::AnswerRequest(bool granted) {
    const Ref<HostPrompt> prompt = HostPrompt::Current();
    // An open notice, such as the privacy page, offers no reward and counts as none.
    if (!prompt || !prompt->OffersReward()) Fail("no video or purchase is open");
    granted ? prompt->Confirm() : prompt->Cancel();
}

void HeadlessHost::ShowToast(const std::string& text) {
    record.toasts.push_back(text);
    HostToast::Show(text);
}

void HeadlessHost::ShowPrivacyPage() {
    record.pages.emplace_back("privacy");
    HostPrompt::ShowPrivacy();
}

void HeadlessHost::ShowMoreGames() {
    record.pages.emplace_back("more games");
    HostPrompt::ShowMoreGames();
}

void HeadlessHost::OpenAddress(const std::string& url) {
    record.pages.push_back(url);
    HostPrompt::ShowAddress(url);
}

bool HeadlessHost::RequestVideo(const std::string& key, RewardCallback onReward) {
    record.rewardKeys.push_back(key);
    return HostPrompt::AskVideo(std::move(onReward));
}

bool HeadlessHost::RequestPurchase(const std::string& key, PurchaseCallback onPurchase) {
    record.rewardKeys.push_back(key);
    // The ledger holds only its file's path, so one built afresh for each call finds what earlier
    // ones wrote.
    return HostPrompt::AskPurchase(PurchaseLedger(DataFolder()).Confirming(key, std::move(onPurchase)));
}

std::optional<std::vector<OwedPurchase>> HeadlessHost::OwedPurchases() { return PurchaseLedger(DataFolder()).Owed(); }

void HeadlessHost::MarkDelivered(const std::string& purchaseId) {
    PurchaseLedger(DataFolder()).MarkDelivered(purchaseId);
}

std::string HeadlessHost::LocalPrice(const std::string& productId) {
    const auto found = prices.find(productId);
    return found == prices.end() ? "" : found->second;
}

void HeadlessHost::ScheduleNotification(const Notification& notification) {
    record.notifications.push_back(notification);
}

bool HeadlessHost::IsAppInstalled(const std::string& package) { return std::ranges::count(installedApps, package) > 0; }

std::filesystem::path HeadlessHost::DataFolder() {
    // The path is kept, so later calls return the same folder; temporaryFolder_ owns it.
    if (dataFolder_.empty()) dataFolder_ = temporaryFolder_.emplace().Path();
    return dataFolder_;
}
