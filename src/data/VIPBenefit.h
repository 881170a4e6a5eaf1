#pragma once

/// What a VIP level changes in the other rules.
struct VIPBenefit {
    VIPBenefit() = default;
    explicit VIPBenefit(int vipLevel);

    int level = 0;
    float dailyGiftReward = 1;
    /// Minutes that a hero rests after a won versus bout.
    float versusLockDur = 60;
    float galaxyReward = 1;
    float versusReward = 1;
    int limitedBuys = 0;
};
