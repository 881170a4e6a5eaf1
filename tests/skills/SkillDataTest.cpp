/*
 * Reads skill entries written as short YAML and checks what SkillData::FromJson makes of them.
 * Entry holds a full set of the required keys, a test lays its own keys over that, and Skill
 * parses the result. The cases cover defaults that follow from another key, overrides and errors.
 */
#include "skills/SkillData.h"

#include "support/SmallGame.h"

namespace {

Json Entry(std::string_view extra) {
    const Json entry = Yaml(R"({id: Shot, damage: 10, multPerSec: 1, maxMult: 3, mana: 5, moveSpeed: 9, castTime: 0.1,
        trackable: true, useProjectileAsCore: false, fireFinishingTime: 0, trackingSpeed: 0, trackingLossPerMult: 0,
        isInstant: "false", rayHeight: 1, spread: 0, spreadPerMult: 0, safeCastOffset: 0, cooldown: 2, type: throw,
        waitForFireEvent: false, isFireFinishingTimeMult: false})");
    // These go in last, so a key that the base entry already has is replaced: "{type: kame}" turns
    // the throw into a kame.
    for (const auto& [key, value] : Yaml(extra).Members()) entry.Set(key, value);
    return entry;
}

SkillData Skill(std::string_view extra) { return SkillData::FromJson(Entry(extra)); }

}  // namespace

TEST(SkillData, AimIsTrackedByTypeUnlessTheEntrySaysOtherwise) {
    const std::pair<const char*, TrackType> cases[] = {{"{}", TrackType::None},
                                                       {"{type: kame}", TrackType::Horizontal},
                                                       {"{type: bomb}", TrackType::Vertical},
                                                       {"{type: bomb, trackType: 0}", TrackType::None}};
    for (const auto& [extra, trackType] : cases) EXPECT_EQ(Skill(extra).trackType, trackType) << extra;
}

TEST(SkillData, OptionalKeysOverrideTheDefaults) {
    // An accent colour that can't be read ends up clear instead of failing the parse, and the
    // pellet count stays 0 until the entry also has a pelletLevel.
    const SkillData skill = Skill("{canBlock: false, prelaunchOffset: [0.5, 1], accentColor: nonsense, pellets: 5}");
    EXPECT_FALSE(skill.canBlock);
    EXPECT_TRUE(skill.canKnockdown);
    EXPECT_EQ(skill.prelaunchOffset, Vec3(0.5f, 1, 0));
    EXPECT_EQ(skill.accentColor, kClear);
    EXPECT_EQ(skill.pellets, 0);
    EXPECT_EQ(Skill("{pellets: 5, pelletLevel: 1}").pellets, 5);
}

TEST(SkillData, AMissingOrMistypedKeyIsAnError) {
    for (const std::string& key : Entry("{}").Keys()) {
        // A fresh entry for each round, so that just one key is missing at a time.
        const Json entry = Entry("{}");
        entry.Remove(key);
        EXPECT_THROW(SkillData::FromJson(entry), Error) << key;
    }
    EXPECT_THROW(Skill("{forceCrit: 1}"), Error);
    EXPECT_THROW(Skill("{pelletLevel: 1, pelletKnockdownFlyMult: 1.5}"), Error);
}
