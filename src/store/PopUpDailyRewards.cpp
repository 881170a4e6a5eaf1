/*
 * Shows the login calendar and, when the saved day differs from the current one, hands out the
 * next slot's gift. The count `dayAmount` in the save drives it: slots below it are drawn as
 * claimed, the slot at that index is the one to claim, and the glow then moves to the one after.
 * The count goes up by one per claimed day, not by calendar date, so days without a visit skip no
 * slot.
 */
#include "store/PopUpDailyRewards.h"

#include "arena/FirebaseMP.h"
#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "data/helpers/JsonHelpers.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "menus/TopBar.h"
#include "menus/home/FromMainMenu.h"
#include "menus/lists/ListItemIcon.h"
#include "menus/popups/PopUpCongratulation.h"

REGISTER_BEHAVIOUR(PopUpDailyRewards);

namespace {

/// One day of the calendar, with the VIP benefit already in its amount.
struct DailyGift {
    explicit DailyGift(const Json& slot) : type(slot[0].ToString()), id(slot[1].ToString()), amount(slot[2].ToInt()) {
        // Only these two types are scaled, rounding down: with a benefit of 1.5, a slot of 5
        // potions gives 7. Gacha amounts stay as configured.
        if (type == "money" || type == "potion")
            amount = FloorToInt(ConfigManager::myVIPBenefit.dailyGiftReward * amount);
    }

    Json ToRow() const { return Json::Object({{"value", amount}, {"icon", id}}); }

    /// Saves nothing, so that the gift and the day's mark reach the store together.
    void Grant() const {
        // For money, `id` has to be the name of a `CurrencyType`; for the other types it is the
        // key the amount is added under.
        if (type == "money")
            ConfigManager::AddCurrency(ParseEnum<CurrencyType>(id), amount, false, ItemSource::DailyReward);
        if (type == "potion") ConfigManager::AddItemToInventory(id, amount, "", false, ItemSource::DailyReward);
        if (type == "gacha") AddOrSetInt(ConfigManager::DATA_GAMESAVE["gacha"], id, amount);
    }

    std::string type;
    std::string id;
    int amount;
};

}  // namespace

void PopUpDailyRewards::Describe(Fields& fields) {
    PopUpBase2::Describe(fields);
    REQUIRED_FIELDS(listDailyRewards, colorAmountOutline, rtGlowBorder);
}

void PopUpDailyRewards::OnCreate() {
    PopUpBase2::OnCreate();
    for (const Ref<ListItemIcon>& slot : listDailyRewards) slot->txtValue->outlineColor = colorAmountOutline;
}

void PopUpDailyRewards::Open() {
    AnalyticManager::SetScreen(ScreenName::DailyRewards);
    PopUpBase2::Open();
    // One that waits its turn claims the day when it shows.
    if (isOpened) OpenPopUp();
}

void PopUpDailyRewards::OpenPopUp() const {
    const Json calendar = ConfigManager::DATA_GAMESAVE["dailyReward"];
    const Json round = ConfigManager::CONFIG_DailyReward["dailyReward"][calendar["indexRound"].ToInt()];
    int claimed = calendar["dayAmount"].ToInt();
    // This pass uses the count from before today's claim, so `Claim` has to mark its own slot
    // afterwards.
    for (int day = 0; day < Count(listDailyRewards); ++day) {
        At(listDailyRewards, day)->RenderItem(DailyGift(round[day]).ToRow());
        At(listDailyRewards, day)->imgClaimed->SetActive(day < claimed);
    }

    const int today = ConfigManager::LatestDay().Day();
    if (calendar["day"].ToInt() != today) {
        // Once every slot is used up there is no gift, but the day is still recorded and the count
        // still rises.
        if (HasIndex(listDailyRewards, claimed)) Claim(claimed, round[claimed]);
        calendar.Set("day", today);
        calendar.Set("dayAmount", ++claimed);
        FromMainMenu::instance()->CheckAttention();
        ConfigManager::SaveGame();
    }
    MarkNextSlot(claimed);
}

void PopUpDailyRewards::Claim(int day, const Json& slot) const {
    const DailyGift gift(slot);
    At(listDailyRewards, day)->imgClaimed->SetActive(true);
    gift.Grant();
    TopBar::instance()->RefreshResource();
    PopUpCongratulation::instance()->Show(Json::Array({gift.ToRow()}), false);
    // The reported day counts from 0, so the first slot is sent as "0".
    AnalyticManager::ReportEventParam("DailyGift", {"Day", ToText(day)});
}

void PopUpDailyRewards::MarkNextSlot(int day) const {
    rtGlowBorder->SetActive(HasIndex(listDailyRewards, day));
    if (!rtGlowBorder->IsActiveSelf()) return;
    // The rows may have just been filled, so the layout is brought up to date before a slot's
    // position is read for the glow.
    Layout::Now();
    rtGlowBorder->SetPosition(At(listDailyRewards, day)->Position());
    Utils::PlayTweens(rtGlowBorder->GetAllInChildren<Tween>(), true, true, true);
}
