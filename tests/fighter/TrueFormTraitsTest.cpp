// The traits that a hero's record gives its true form.
#include "engine/collision/BoxCollider.h"
#include "engine/ui/Text.h"
#include "fighter/Duel.h"
#include "match/hud/CharHud.h"
#include "support/TableEdit.h"

namespace {

TEST(TrueFormTraits, TheRecordsTraitsComeAndGoWithTheForm) {
    // Rage needs a fighter with five strikes.
    Duel duel("Hulk");
    BaseCharacter& fighter = *duel.caster;
    // The record is edited before the transformation, which reads the traits from it. Fury matches
    // no trait flag checked here and turns up as the title.
    EditTables([&] {
        ConfigManager::CONFIG_CHARACTERS[fighter.Name()].Set(
            "transformEffects", Json::ParseYaml("{Fury: 1, rage: 1, ethereal: 1, keen: 1}"));
    });
    // The health must be below full for the healing to show: 100 becomes 110, so a twentieth of
    // the whole is 10.
    fighter.SetHealth(100);
    fighter.AddSkillCooldown(fighter.heavyAttackData->id, 5);
    duel.Transform();

    EXPECT_TRUE(fighter.isRage && fighter.isEthereal && fighter.isKeen);
    EXPECT_FALSE(fighter.isElectrified || fighter.isDragonborn || fighter.isBiohazard || fighter.isSubZero);
    EXPECT_EQ(fighter.health(), 110) << "rage heals a twentieth of the whole once";
    EXPECT_FALSE(fighter.CheckSkillCoolingDown(fighter.heavyAttackData->id)) << "rage readies the heavy attack";
    EXPECT_FALSE(fighter.hitBox->IsEnabled()) << "blows pass through the ethereal";
    EXPECT_EQ(fighter.hud->txtTitle->GetText(), "Fury");
    EXPECT_TRUE(fighter.attackBoxes[4]->isForceCrit) << "the fifth strike";

    fighter.DoTransformation(true, true);
    EXPECT_FALSE(fighter.isRage || fighter.isEthereal || fighter.isKeen);
    EXPECT_TRUE(fighter.hitBox->IsEnabled());
    // Leaving the form neither takes the healing back nor grants it a second time.
    EXPECT_EQ(fighter.health(), 110);
}

TEST(TrueFormTraits, AnElectricOpponentStillHitsTheEthereal) {
    Duel duel;
    EditTables([&] {
        ConfigManager::CONFIG_CHARACTERS[duel.caster->Name()].Set("transformEffects",
                                                                  Json::ParseYaml("{Mist: 1, ethereal: 1}"));
    });
    // The opponent's class is set before the change of form. Being ethereal normally switches the
    // hit box off; against an electric opponent the trait is on and the box stays enabled.
    duel.target->heroClass = HeroClass::ELECTRIC;
    duel.Transform();
    EXPECT_TRUE(duel.caster->isEthereal);
    EXPECT_TRUE(duel.caster->hitBox->IsEnabled());
}

}  // namespace
