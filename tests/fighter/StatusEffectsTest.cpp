// Fear, frost, slowness, stuns and overcharge, and what the HUD says of them.
#include "engine/ui/Text.h"
#include "fighter/Duel.h"
#include "match/hud/CharHud.h"
#include "support/TableEdit.h"

namespace {

// Replaces the debuff table with four entries that last 0.2 seconds each, and halves slowness for
// fire. Only Cold slows and only Scare carries a chance of fear.
void DefineDebuffs() {
    EditTables([&] { ConfigManager::CONFIG_Game.Set("iceSlowFireRate", 0.5f); });
    EditTables([&] {
        ConfigManager::CONFIG_SKILLS.Set("debuff", Json::ParseYaml(R"(
        Chill: {name: Chill, priority: 1, duration: 0.2}
        Cold: {name: Cold, priority: 1, duration: 0.2, slowRate: 0.4}
        Cursed: {name: Cursed, priority: 1, duration: 0.2}
        Scare: {name: Scare, priority: 1, duration: 0.2, fearChance: 0.2, fearDur: 2})"));
    });
}

TEST(StatusEffects, TheHudCountsTheLevelUntilFearTakesItsPlace) {
    const Duel duel;
    DefineDebuffs();
    BaseCharacter& target = *duel.target;
    const Text& text = *target.hud->txtDebuff;
    target.SetDebuff(1, "Chill", nullptr, -1);
    EXPECT_EQ(text.GetText(), "Chill");
    // The level is shown from above 1 on: level 1 gives the bare name, level 3 adds x3.
    target.SetDebuff(3, "Chill", nullptr, -1);
    EXPECT_EQ(text.GetText(), "Chill <color=yellow>x3</color>");
    // The chance is 0.2 * (4 + 1) = 1, so no luck is involved, and the fear lasts the 2 seconds of
    // the entry.
    target.SetDebuff(4, "Scare", nullptr, -1);
    EXPECT_EQ(target.curFearDur(), 2) << "a chance of 0.2 for each level and one more is sure at level 4";
    EXPECT_EQ(text.GetText(), "恐惧");
}

TEST(StatusEffects, ColdSlowsAllButTheToxicAndFireLessAndACurseFrightensOnlyTheFearful) {
    // Cold takes 0.4 off the animation rate, leaving 0.6. Fire feels half of that, 0.4 * 0.5 =
    // 0.2, and keeps 0.8. On a toxic target the debuff does not take hold at all, so its type
    // stays empty.
    const struct {
        const char* what;
        HeroClass heroClass;
        const char* type;
        bool canBeFear;
        const char* running;
        float animRate;
        bool isAfraid;
    } cases[] = {
        {"cold ice", HeroClass::ICE, "Cold", true, "Cold", 0.6f, false},
        {"cold fire", HeroClass::FIRE, "Cold", true, "Cold", 0.8f, false},
        {"cold toxic", HeroClass::TOXIC, "Cold", true, "", 1, false},
        {"cursed", HeroClass::ICE, "Cursed", true, "Cursed", 1, true},
        {"cursed but fearless", HeroClass::ICE, "Cursed", false, "Cursed", 1, false},
    };
    const Duel duel;
    DefineDebuffs();
    BaseCharacter& target = *duel.target;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        target.heroClass = row.heroClass;
        target.canBeFear = row.canBeFear;
        target.SetDebuff(1, row.type, nullptr, -1);
        EXPECT_EQ(target.currentDebuffType, row.running);
        EXPECT_FLOAT_EQ(target.animDebuffRate, row.animRate);
        EXPECT_EQ(target.curFearDur() > 0, row.isAfraid);
        RunSeconds(0.5f);
        // All rows use the same target, so fear left over from one would spoil the next; the test
        // stops rather than go on with it.
        ASSERT_EQ(target.curFearDur() > 0, false);
        EXPECT_EQ(target.animDebuffRate, 1) << "it wears off";
    }
}

TEST(StatusEffects, AStunKeepsTheLongerTimeAndCannotHoldFireAgainstLightning) {
    const Duel duel;
    BaseCharacter& target = *duel.target;
    target.SetStun(0.2f);
    // The shorter stun arrives while the longer one runs and must neither replace it nor add to
    // it.
    target.SetStun(0.05f);
    EXPECT_FLOAT_EQ(target.currentStunTime, 0.2f);
    EXPECT_TRUE(target.isStunned());
    RunSeconds(0.3f);
    EXPECT_FALSE(target.isStunned());

    target.heroClass = HeroClass::FIRE;
    // The refusal depends on both sides: a target of fire facing an electric opponent.
    duel.caster->heroClass = HeroClass::ELECTRIC;
    target.SetStun(1);
    EXPECT_FALSE(target.isStunned());
}

TEST(StatusEffects, OverchargeDrainsTheDarkFillsTheElectricAndLeavesTheRest) {
    const struct {
        HeroClass heroClass;
        float mana;
    } cases[] = {{HeroClass::DARK, 0}, {HeroClass::ELECTRIC, 100}, {HeroClass::FIRE, 40}};
    const Duel duel;
    BaseCharacter& target = *duel.target;
    for (const auto& row : cases) {
        SCOPED_TRACE(EnumName(row.heroClass));
        target.heroClass = row.heroClass;
        // Each row starts from 40, a value that tells draining to 0, filling to 100 and no change
        // apart.
        target.SetMana(40);
        target.SetOvercharge(0.1f);
        EXPECT_EQ(target.mana(), row.mana);
        // Half a second outlasts the overcharge of 0.1, so the next class starts without it.
        RunSeconds(0.5f);
    }
}

}  // namespace
