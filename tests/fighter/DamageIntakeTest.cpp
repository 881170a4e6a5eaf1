/*
 * Hands blows straight to `TakeHit` and debuffs to `SetDebuff` on a `Duel`, then reads back
 * health, charge, cooldowns, score or the colour of the number shown. No collision takes part, so
 * most checks follow the call at once and time runs only where a charge or a debuff needs it.
 * Where one duel serves several rows, a row either resets what it measures or builds on the row
 * before. Config tables and the `GameManager` outlive the duel, so a test sets the shared values
 * it depends on first.
 */
#include "data/HeroStats.h"
#include "engine/ui/Text.h"
#include "fighter/Duel.h"
#include "support/TableEdit.h"

namespace {
// The contact point is the target's own position, and the result is the health lost, which the
// table below compares with the real drop in health.
float Strike(const Duel& duel, float damage, const Ref<AttackBox>& box, bool isRedirected = false) {
    return duel.target->TakeHit(damage, box, duel.target->Position(), isRedirected, false);
}
}  // namespace

TEST(DamageIntake, DefencesAndBlocksShapeTheLoss) {
    using enum HitType;
    // The blocked and ranked rows start from the 18 of the first row: halved by the block, or cut
    // by a bonus of 0.5, each gives 9. The fraction comes to 1 x 0.5 x 1.25 = 0.625 and is rounded
    // up to 1.
    const struct {
        const char* name;
        bool isMelee;
        HitType type;
        bool blocks, isRedirected;
        float damage, rankBonus, expected;
    } cases[] = {
        {"melee meets armour", true, Normal, false, false, 16, 0, 18},         // 16 x 0.75 x 1.5
        {"a skill meets resistance", false, Normal, false, false, 16, 0, 10},  // 16 x 0.5 x 1.25
        {"a fraction rounds up", false, Normal, false, false, 1, 0, 1},
        {"a block halves", true, Heavy, true, false, 16, 0, 9},
        {"a knockdown breaks the block", true, Knockdown, true, false, 16, 0, 18},
        {"so does a hit through the pet", true, Normal, true, true, 16, 0, 18},
        {"rank takes its share", true, Normal, false, false, 16, 0.5f, 9},
        {"a negative hit does not heal", true, Normal, false, false, -5, 0, 0},
    };
    const Duel duel;
    duel.caster->heroStats->finalStats[HeroStatId::Melee] = 0.5f;
    duel.caster->heroStats->finalStats[HeroStatId::Spell] = 0.25f;
    duel.target->heroStats->finalStats[HeroStatId::Armor] = 0.25f;
    duel.target->heroStats->finalStats[HeroStatId::Resist] = 0.5f;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Health, block and bonus are set again for each row, since the duel is shared and a block
        // or a loss would otherwise carry over.
        duel.target->SetHealth(100);
        duel.target->isUsingMiniShield = row.blocks;
        duel.target->prDiffResistBonus = row.rankBonus;
        EXPECT_EQ(Strike(duel, row.damage, duel.Blow(row.isMelee, row.type), row.isRedirected), row.expected);
        EXPECT_EQ(duel.target->health(), 100 - row.expected);
    }
}

TEST(DamageIntake, AHitChargesBothTrueFormsAndHastensTheBlast) {
    // The three reductions are taken from a cooldown of 2 s: 2 - 0.75 = 1.25 and 2 - 1.5 = 0.5.
    // The last, 3, is more than there is, and 0.01 s remains rather than a negative time. The
    // fighter who is hit gains twice the charge of the one who hits.
    const struct {
        AttackBoxType kind;
        HitType type;
        float power, charge, cooldownLeft;
    } cases[] = {
        {AttackBoxType::Throw, HitType::Normal, 1, 0.02f, 1.25f},
        {AttackBoxType::Kame, HitType::Heavy, 2.5f, 0.08f, 0.5f},
        {AttackBoxType::Bomb, HitType::Knockdown, 5, 0.15f, 0.01f},
    };
    const Duel duel;
    ConfigManager::hitReduceShieldCD = {0.75f, 1.5f, 3};
    for (const auto& row : cases) {
        duel.caster->SetUltiCharge(0);
        duel.target->SetUltiCharge(0);
        // No frame runs between rows, so 1.25 s is still left here in the second row. Its result
        // of 0.5 shows that the new cooldown replaces the old one instead of adding to it.
        duel.target->AddSkillCooldown(duel.target->sonicId, 2);
        const Ref<AttackBox> box = duel.Blow(false, row.type, row.power);
        box->abType = row.kind;
        Strike(duel, 1, box);
        EXPECT_FLOAT_EQ(duel.caster->ultiCharge(), row.charge);
        EXPECT_FLOAT_EQ(duel.target->ultiCharge(), 2 * row.charge);
        EXPECT_FLOAT_EQ(duel.target->skillsCooldown->at(duel.target->sonicId), row.cooldownLeft);
    }
}

TEST(DamageIntake, ABlockedBlowPushesHalfAsFar) {
    const Duel duel;
    duel.target->UseMiniShield();
    Strike(duel, 10, duel.Blow(true));
    // The target started at 2, so the call itself moves it by 0.05, and `driftPos` lies 0.2 from
    // the start. No frame has run yet.
    EXPECT_FLOAT_EQ(duel.target->Position().x, 2.05f);
    EXPECT_FLOAT_EQ(duel.target->driftPos.x, 2.2f);
    EXPECT_TRUE(duel.target->isUsingMiniShield);
}

TEST(DamageIntake, LessThanOneHealthIsDeathAndOnlyWhatWasLeftScores) {
    const Duel duel;
    // A loss of 20 leaves 0.6, which is above zero but below 1 and so counts as death.
    duel.target->SetHealth(20.6f);
    // The score belongs to the match, not to the duel, so it is cleared to measure this blow
    // alone.
    GameManager::instance()->score = 0;
    Strike(duel, 20, duel.Blow(false));
    EXPECT_TRUE(duel.target->isDead);
    EXPECT_TRUE(GameManager::instance()->IsRoundDecided());
    EXPECT_FLOAT_EQ(GameManager::instance()->score, 10);
}

TEST(DamageIntake, FireKeepsChargingUnderElectricBlowsUntilKnockedDown) {
    const Duel duel("Goku", "Frieza");
    duel.Equip(1);
    duel.caster->StartChargingMedium();
    RunFrames(5);
    // The heavy blow must come first: the charge has to survive it to be there for the knockdown
    // to end.
    for (const HitType type : {HitType::Heavy, HitType::Knockdown}) {
        const Ref<AttackBox> box = duel.Blow(false, type);
        // `Blow` makes the caster the owner, but here the caster is the one being hit, so the box
        // is handed to the opponent.
        box->SetOwner(duel.target);
        duel.caster->TakeHit(1, box, {}, false, false);
        EXPECT_EQ(duel.caster->isChargingMedium, type == HitType::Heavy);
    }
}

TEST(Debuffs, LevelAndPriorityDecideWhichOneRuns) {
    const Duel duel;
    EditTables([&] {
        ConfigManager::CONFIG_SKILLS.Set("debuff", Json::ParseYaml(R"(
        Low: {name: a, priority: 1, duration: 9}
        High: {name: b, priority: 2, duration: 9}
        Peer: {name: c, priority: 2, duration: 9})"));
    });
    // Each step meets the debuff left by the one before. A lower level changes nothing, as with
    // Peer at 1 against High at 2. A higher level with a lower priority lends only its level, so
    // Low at 3 turns High 2 into High 3. At the same level an equal priority takes over, and in
    // the last step the override lifts Low from 1 to 2 for that purpose.
    const struct {
        const char* type;
        int level, priorityOverride;
        const char* running;
        int runningLevel;
    } steps[] = {{"High", 2, 0, "High", 2},
                 {"Peer", 1, 0, "High", 2},
                 {"Low", 3, 0, "High", 3},
                 {"Peer", 3, 0, "Peer", 3},
                 {"Low", 3, 2, "Low", 3}};
    const Ref<AttackBox> box = duel.Blow(false);
    for (const auto& step : steps) {
        box->debuffPrioOverride = step.priorityOverride;
        duel.target->SetDebuff(step.level, step.type, box, -1);
        EXPECT_EQ(duel.target->currentDebuffType, step.running);
        EXPECT_EQ(duel.target->currentDebuffLevel, step.runningLevel);
    }
}

TEST(Debuffs, DamageOverTimeGrowsWithTheLevelAndNeverKills) {
    const Duel duel;
    EditTables([&] {
        ConfigManager::CONFIG_SKILLS["debuff"].Set(
            "Burned", Json::ParseYaml("{name: a, priority: 1, duration: 2, hpPerSecond: -5, blockHealing: true}"));
    });
    duel.target->SetHealth(15);
    // Level 2 doubles the rate to 10 a second, so 15 falls to 5 after one second. The next would
    // take it below zero, but the loss stops at 2.
    duel.target->SetDebuff(2, "Burned", nullptr, -1);
    // The debuff blocks healing, so these 50 points must not show in the readings that follow.
    duel.target->AddHealth(50);
    RunSeconds(1);
    EXPECT_NEAR(duel.target->health(), 5, 0.01f);
    // Together the waits make 2.1 s, just past the duration of 2, so the debuff has also ended by
    // itself.
    RunSeconds(1.1f);
    EXPECT_EQ(duel.target->health(), 2);
    EXPECT_EQ(duel.target->currentDebuffType, "");
}

TEST(DamageIntake, TheNumbersOverEachSideReadApart) {
    const Duel duel;
    GameManager& match = *GameManager::instance();
    // Takes the newest child of the container, so it must be read after one hit and before the
    // next.
    const auto lastNumber = [&] { return match.floatingTextContainer->Children().back()->Get<Text>()->color; };
    Strike(duel, 5, duel.Blow(false));
    const Color dealt = lastNumber();
    duel.caster->TakeHit(5, duel.Blow(false), duel.caster->Position(), false, false);
    const Color taken = lastNumber();
    EXPECT_EQ(dealt, match.colorDamageFull);
    EXPECT_EQ(taken, match.colorDamageTaken);
    EXPECT_NE(taken, dealt);
    EXPECT_NE(match.colorDamageTakenBlock, match.colorDamageBlock);
}
