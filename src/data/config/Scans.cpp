/*
 * Times scans by the server's clock and grows hero stamina outside matches.
 */
#include "arena/FirebaseMP.h"
#include "data/ConfigManager.h"

TimeSpan ConfigManager::GetTXScanCooldown() {
    // A date already past gives zero, never a negative span, so UpdateScan can test for equality.
    return std::max(GetSavedDate("TX_nextScan") - FirebaseMP::GetServerTime(), TimeSpan{});
}

void ConfigManager::UpdateScan() {
    if (GetTXScanCooldown() == TimeSpan{} && !DATA_GAMESAVE["TX_location"].ToString().empty()) RenewScan();
}

void ConfigManager::RenewScan() {
    DATA_GAMESAVE.Set("TX_nextScan", FirebaseMP::GetServerTime().Ticks());
    ClearScan();
    SaveGame();
}

void ConfigManager::ClearScan() {
    DATA_GAMESAVE.Set("TX_scannedEnemy", "");
    DATA_GAMESAVE.Set("TX_scannedItem", Json::Object());
    DATA_GAMESAVE.Set("TX_location", "");
}

void ConfigManager::RegenStamina() {
    if (!IsMatchRunning()) GrowStamina(1);
}

void ConfigManager::GrowStamina(float seconds) {
    for (const Json& hero : DATA_GAMESAVE["bosses"].Values()) {
        const float stamina = hero["stamina"].ToFloat();
        // Growth stops at 1: 0.95 with a gain of 0.1 gives 1, not 1.05.
        if (stamina < 1) hero.Set("stamina", Clamp01(stamina + staminaPerSec * seconds));
    }
}
