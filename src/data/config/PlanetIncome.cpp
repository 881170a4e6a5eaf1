#include "data/ConfigManager.h"

namespace {

constexpr float kNothingDue = -1;

float IncomeOf(std::string_view key) {
    const Json galaxy = ConfigManager::DATA_GAMESAVE["galaxy"];
    float total = 0;
    for (int system = 0; system < galaxy.Count(); ++system) {
        const Json planets = galaxy[system]["planets"];
        for (int planet = 0; planet < planets.Count(); ++planet) {
            if (planets[planet]["isConquered"].ToBool())
                total += ConfigManager::CONFIG_GALAXY[system]["planets"][planet].Get(key, 0).ToFloat();
        }
    }
    return total;
}

/// Today's date as the store keeps it; formatting costs more than the rest of a claim, so it is done once a day.
const std::string& TodayText() {
    static int64_t day = 0;
    static std::string text;
    const DateTime today = ConfigManager::LatestDay();
    if (text.empty() || today.Ticks() != day) {
        day = today.Ticks();
        text = today.ToString("yyyy-MM-dd");
    }
    return text;
}

/// `claimedOn` caches the store's `entry`, because this is asked on every fixed step.
float Claim(CurrencyType currency, float (*income)(), std::string_view entry, std::string& claimedOn) {
    if (claimedOn.empty()) claimedOn = ConfigManager::GetStoreString(entry);
    const std::string& today = TodayText();
    // The text orders as the dates do, so a claim on a later date than the clock's, as a save from before the latest
    // day was kept shows, pays nothing either.
    if (claimedOn >= today || !ConfigManager::DATA_GAMESAVE.ContainsKey("galaxy")) return kNothingDue;

    const float amount = income();
    claimedOn = today;
    ConfigManager::SetStoreString(entry, today, false);
    ConfigManager::AddCurrency(currency, amount, true, ItemSource::Colony);
    return amount;
}

}  // namespace

float ConfigManager::GetDailyGold() { return IncomeOf("dailyGold"); }

float ConfigManager::GetDailyDiamond() { return IncomeOf("dailyDiamond"); }

float ConfigManager::ClaimDailyGold() {
    return Claim(CurrencyType::gold, GetDailyGold, "DailyGoldClaimed", dailyGoldClaimed);
}

float ConfigManager::ClaimDailyDiamond() {
    return Claim(CurrencyType::diamond, GetDailyDiamond, "DailyDiamondClaimed", dailyDiamondClaimed);
}
