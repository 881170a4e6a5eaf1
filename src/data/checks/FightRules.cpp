// What fighters, skills and the computer player ask of the Skills, Characters and AI tables.

#include <array>
#include <cmath>

#include "data/ConfigManager.h"
#include "data/HeroClass.h"
#include "data/checks/TableEntry.h"
#include "engine/core/Lists.h"
#include "skills/SkillData.h"

namespace {

// A skill's place in a fighter's "small" list picks its type here: slot 0 throws, slot 1 is a
// kame, slot 2 a bomb. The length of this array also sets how many skills a kit holds and how many
// entries each difficulty's skillChance needs.
constexpr std::array kSlotTypes{"throw", "kame", "bomb"};
constexpr std::array<std::string_view, 6> kSkillTypes{"throw", "kame", "bomb", "ulti", "shield", "break"};
constexpr std::array<std::string_view, 10> kTraits{"isKnockdownImmune", "ethereal",  "keen", "keenMelee", "electrified",
                                                   "dragonborn",        "biohazard", "rage", "subzero",   "bloodlust"};
/// From farther than this beyond a dash, the enemy is off the screen and no charge starts.
constexpr float kMaxSafeCastOffset = 5;

/// The computer releases only once the whole part of its charge has reached the target.
bool ReachesFullCharge(const SkillData& skill) {
    // With maxMult 3 and multPerSec 0.5 the full time is 4 seconds, and floor(4 * 0.5 + 1) gives
    // 3, so the skill passes. The product is rounded down, so a float result just under 3 would
    // count as 2 and fail. A fractional maxMult such as 2.5 fails at any rate, because floor gives
    // a whole number. A rate of 0 fails too: infinity times 0 is no number and equals nothing.
    const float fullTime = (skill.maxMult - 1) / skill.multPerSec;
    return std::floor(fullTime * skill.multPerSec + 1) == skill.maxMult;
}

// Rules of the form "!a || b" read as "if a, then b", so a skill outside the condition passes them
// untouched.
void CheckSkill(const TableEntry& entry, const SkillData& skill) {
    entry.Expect(skill.id == entry.Key(), "its id must equal its key");
    entry.Expect(Contains(kSkillTypes, skill.type), "no attack box has the type \"{}\"", skill.type);
    entry.ExpectPositives("cooldown multPerSec maxMult");
    entry.Expect(ReachesFullCharge(skill), "a full charge falls short of maxMult; change multPerSec");
    entry.Expect(skill.type != "throw" || skill.waitForFireEvent, "a throw needs waitForFireEvent");
    entry.Expect(!skill.spawnProjOnAnimFinish, "spawnProjOnAnimFinish strands a fighter whose clip is cut short");
    entry.Expect(skill.safeCastOffset <= kMaxSafeCastOffset, "the computer never casts with this safeCastOffset");
    // The blank belongs to the suffix: "Spirit Bomb 4 T" counts as a true-form skill, while an id
    // that merely ends in the letter T does not.
    entry.Expect(!entry.Key().ends_with(" T") || skill.isUlti, "a true-form skill needs isUlti");
}

void ExpectSkillOfType(const TableEntry& id, const TableEntry& skills, std::string_view type) {
    id.ExpectKeyOf(skills);
    // The type is judged only if the named skill has one, so an id that leads nowhere is left to
    // the key check above instead of also being blamed for a wrong type.
    const TableEntry actual = skills.Optional(id.Text())["type"];
    id.Expect(!actual.Exists() || actual.Text() == type, "must name a skill of type \"{}\"", type);
}

// The order of "small" matters, since each slot is held against the type at the same index of
// kSlotTypes. The same three skills in another order fail.
void CheckKit(const TableEntry& fighter, const TableEntry& skills) {
    fighter["small"].ExpectCount(Count(kSlotTypes));
    for (int slot = 0; slot < Count(kSlotTypes); ++slot) {
        ExpectSkillOfType(fighter["small"][slot], skills, At(kSlotTypes, slot));
    }

    const TableEntry sonic = fighter["sonic"];
    ExpectSkillOfType(sonic, skills, "shield");
    sonic.Expect(Contains(sonic.Text(), "Sonic Blast"), "must contain \"Sonic Blast\"");
    // The length is read from the skill that the fighter names, so two fighters sharing a shield
    // skill are held to the same record.
    const TableEntry duration = skills.Optional(sonic.Text())["transformDur"];
    // This is an exact comparison of numbers, so whoever changes ConfigManager::transformDur must
    // change transformDur in each of these skills as well.
    duration.Expect(duration.Number() == ConfigManager::transformDur, "must equal the true form's real length");

    const TableEntry ultimate = fighter.Optional("ulti");
    ultimate.ExpectKeyOf(skills);
    ultimate.Expect(skills.Optional(ultimate.Text())["isUlti"].Flag(), "must name a skill with isUlti");
}

void CheckTrueForm(const TableEntry& effects) {
    effects.ExpectAtLeast(1);
    for (const TableEntry& effect : effects.Children()) {
        const bool isTitle = effect.Position() == 0;
        // The two truths must differ: the entry at position 0 must not be a trait, and each later
        // one must be. A title followed by "rage" and "keen" passes. With "rage" in front it
        // fails, and so does a misspelt trait at position 1, because both sides are then false.
        effect.Expect(Contains(kTraits, effect.Key()) != isTitle, "the title comes first, and only traits follow");
    }
}

void CheckHabits(const TableEntry& habits) {
    habits["Defense"]["Ranged"].ExpectNumbers("Evade Block Shield");
    habits["Defense"]["Melee"].ExpectNumbers("Evade Block Shield");
    const TableEntry offense = habits["Offense"];
    offense.ExpectNumbers("MeleeChance");
    offense["Ranged"].ExpectNumbers("Shield Beam Scatter Ball Ulti");
    offense["Melee"].ExpectNumbers("Quick Heavy");
}

}  // namespace

TABLE_RULE(EverySkillCanBeCast) {
    // The table is read in two ways: as raw records, which SkillData::FromJson turns into the
    // struct, and as entries, which report under the record's key.
    const Json records = ConfigManager::LoadConfig("Skills")["small"];
    for (const TableEntry& entry : TableEntry(check, "Skills")["small"].Children()) {
        // The try sits inside the loop, so a record that cannot be parsed is reported under its
        // own key and the skills after it are still checked.
        try {
            CheckSkill(entry, SkillData::FromJson(records[entry.Key()]));
        } catch (const Error& error) {
            // The message goes in as an argument, not as the format text, so braces inside it are
            // not read as placeholders.
            entry.Expect(false, "{}", error.what());
        }
    }
}

TABLE_RULE(SkillsNamedByTheCodeExist) {
    const TableEntry skills = TableEntry(check, "Skills")["small"];
    // The results are dropped on purpose, as the lookup itself is the check that these ids exist.
    for (const char* id : {"Mini Kame 10 Blood1", "Spirit Bomb 4 T", "Ulti_Toxic0_sub"}) skills[id];
    const TableEntry heavy = skills["Heavy Attack"];
    heavy.Expect(heavy["type"].Text() == "break", "must be of type \"break\"");
    for (const char* id : {"Ulti 12 Zeus", "Spirit Bomb 12 Zeus Ulti"}) {
        const TableEntry part = skills[id];
        // isTeleport may be left out, but stopOnTarget is looked up as a key that must be there.
        part.Expect(part["stopOnTarget"].Flag() && !part.Optional("isTeleport").Flag(), "must glide to its target");
    }

    // Index 2 is the bomb slot of the kit, so replacing the third skill of Dark1 brings the new
    // one under this rule.
    const TableEntry finisher = skills[TableEntry(check, "Characters")["Dark1"]["small"][2].Text()];
    finisher.Expect(finisher.Optional("isTeleport").Flag() || finisher.Optional("stopOnTarget").Flag(),
                    "the eclipse launches it at a point, so it must teleport or stop on its target");
}

TABLE_RULE(EveryCharacterCanFight) {
    const TableEntry skills = TableEntry(check, "Skills")["small"];
    // This runs over the whole Characters table, not just the base heroes, so a record that no
    // player can pick needs a full kit and habits too.
    for (const TableEntry& fighter : TableEntry(check, "Characters").Children()) {
        fighter.ExpectNumbers("manaPerMeleeHit hitStunTime meleeRestTime shieldHealthToMana");
        fighter.ExpectFlags("isTransMelee canBlockHeavy");
        CheckKit(fighter, skills);
        CheckTrueForm(fighter["transformEffects"]);
        CheckHabits(fighter["AI"]);
    }
}

TABLE_RULE(TheTutorialHeroCanChargeAVolley) {
    const TableEntry characters(check, "Characters");
    const TableEntry hero = characters[TableEntry(check, "Game")["tutorialHero"].Text()];
    // The path goes from the tutorial hero to the id in its first slot, the throw, and on to that
    // skill's record. A change of hero, of that slot or of the skill can each break the rule.
    const TableEntry charge = TableEntry(check, "Skills")["small"][hero["small"][0].Text()]["maxMult"];
    // A maxMult of 2 fails and 3 passes. A value of 2.5 would pass here, but ReachesFullCharge
    // turns it down.
    charge.Expect(charge.Number() > 2, "the tutorial waits for a volley of three");
}

TABLE_RULE(EveryClassHasADebuff) {
    const TableEntry skills(check, "Skills");
    const TableEntry debuffs = skills["debuff"];
    skills.ExpectKeys("melee");
    debuffs.ExpectKeys("Poisoned Burned Corrupted Cursed");
    debuffs["Cold"].ExpectNumbers("slowRate");
    for (const TableEntry& debuff : debuffs.Children()) {
        debuff.ExpectTexts("name");
        debuff.ExpectInts("priority");
        debuff.ExpectPositives("duration chanceRate");
        // A chance brings its duration with it: a debuff that can cause fear or freezing must say
        // for how long, and one that cannot needs neither key.
        if (debuff.Has("fearChance")) debuff.ExpectPositives("fearDur");
        if (debuff.Has("frozenChance")) debuff.ExpectPositives("frozenDur");
        debuff.Optional("remove").ExpectKeyOf(debuffs);
        // What a debuff does is read only once it lands in a fight.
        for (const char* effect : {"hpPerSecond", "slowRate", "fearChance", "frozenChance", "critPowerAdd"}) {
            // The number is thrown away; reading it here brings a value of the wrong kind to
            // light.
            debuff.Optional(effect).Number();
        }
        debuff.Optional("maxLevel").Int();
        debuff.Optional("blockHealing").Flag();
    }

    const TableEntry byClass = TableEntry(check, "Game")["classDebuffs"];
    // The list holds one debuff name for each hero class, and two classes may name the same
    // debuff.
    byClass.ExpectCount(kHeroClassCount);
    for (const TableEntry& name : byClass.Children()) name.ExpectKeyOf(debuffs);
}

TABLE_RULE(EveryDifficultyIsComplete) {
    const TableEntry ai(check, "AI");
    ai["UnlockSkill"].ExpectCount(5);
    ai["StoryLevel"].ExpectNumbers("healthMultAdd manaMultAdd damageMultAdd");
    // Levels count from 0 up to and including maxAILevel, hence one entry more than the maximum.
    ai["DifLevel"].ExpectCount(ConfigManager::maxAILevel + 1);
    for (const TableEntry& level : ai["DifLevel"].Children()) {
        level.ExpectTexts("name");
        level.ExpectRanges(
            "evadeDelay miniShieldRandomUse miniShieldHold miniShieldReactionChance timeTillNextAction "
            "timeTillNextReaction timeTillNextDash meleePursuitTime skillPursuitTime changeHeightTime aimOffsetY "
            "timeTillRandomShield");
        level.ExpectNumbers("reactionChance maxOffensePrio maxEvadeChance");
        level.ExpectFlags(
            "canUseSkill1 canUseSkill2 canUseSkill3 canKnockdown canUseHeavy canUseShield canDefMultiKnockdown "
            "canUseMultiKnockdown canBlock");
        level["skillChance"].ExpectCount(Count(kSlotTypes));
    }
}
