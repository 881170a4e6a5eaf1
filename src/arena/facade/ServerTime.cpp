/*
 * Supplies the time by which arenas are measured, UTC unless a test asks for local time, and makes
 * random IDs.
 */
#include "arena/FirebaseMP.h"
#include "data/ConfigManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"

DateTime FirebaseMP::GetServerTime() {
    const bool isLocal = ConfigManager::isTest && instance() && instance()->useLocalTime;
    return isLocal ? Clock::LocalNow() : Clock::UtcNow();
}

// Takes milliseconds: 1500 gives a moment 1.5 seconds after the epoch.
DateTime FirebaseMP::FromUnixTime(int64_t unixTime) { return epoch.AddSeconds(static_cast<double>(unixTime) / 1000); }

std::string FirebaseMP::GetTimeId() {
    static constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    constexpr int kFullDigits = 21;
    std::string id;
    for (int i = 0; i < kFullDigits; ++i) id += Random::Game().Pick(kDigits);
    // Of 128 bits two are left over, and they fill the top of the last digit.
    return id + kDigits[Random::Game().Int(0, 4) << 4];
}
