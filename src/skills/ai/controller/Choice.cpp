/*
 * Decides what an idle fighter does next. TakeAction sets the priority of attacking against a
 * random draw: either the fighter passes the time by moving, shielding or switching heroes, or it
 * picks a skill slot and starts a melee or skill pursuit. The random slot comes first and
 * PreferSituationalSkill may replace it, so the cooldown is tested only afterwards. No skill is
 * cast here; the pursuit works from the slot, charge and aim left in the shared fields.
 */
#include "data/Utils.h"
#include "engine/Engine.h"
#include "fighter/BaseCharacter.h"
#include "skills/SkillProjectile.h"
#include "skills/ai/AIController.h"

namespace {

// The values are positions in the list of weights that TakeIdleAction rolls on, so both must keep
// the same order.
enum IdleAction { kMove, kRaiseShield, kSwitch };

/// By so much the enemy's liking for melee must exceed its own before it keeps its distance.
constexpr float kMeleeRespect = 0.19f;
constexpr float kLeastBoldness = 0.15f, kMostBoldness = 0.85f, kBoldnessAgainstTrueForm = 0.25f;
constexpr float kDrainedMana = 0.05f, kDrainedBoldness = 0.1f, kLowMana = 0.33f;
constexpr float kPreferredMultChance = 0.8f, kSecondBeamChance = 0.6f;
constexpr float kFullVolley = 12;

}  // namespace

bool AIController::TakeAction() {
    const float meleeChance = MeleeChance();
    // A priority of 0.3 leads to an idle action in about seven cases out of ten.
    if (offensePrio() < Draw()) return TakeIdleAction();
    if (!isOffenseEnabled) return false;
    SelectRandomSkill();
    if (Draw() <= meleeChance && enableMelee) {
        StartMeleePursuit();
        Report("START MELEE PURSUIT");
        return true;
    }
    return enableSkills && TakeSkillAction();
}

bool AIController::IsOutmatchedInMelee() const { return enemyMeleeChance > aiOffMeleeChance + kMeleeRespect; }

bool AIController::IsCageOutOfReach() const { return zeusUltiProj && !isInGravityField; }

// The first rule that fits wins, so a raging fighter in its true form that has a skill for it
// still gets 0, not 1.
float AIController::MeleeChance() const {
    const BaseCharacter& me = Me();
    if (me.isOnTrans && OwnerHasTransSkill()) return 0;
    if (me.isKeenMelee || me.isRage) return 1;
    if (me.isDragonborn || me.isBiohazard || me.isElectrified || me.isSubZero || me.isBloodLust) return 0;
    return IsOutmatchedInMelee() || IsCageOutOfReach() ? 0 : aiOffMeleeChance;
}

float AIController::offensePrio() const {
    // The small addend avoids a division by zero once the enemy has no health left.
    const float lead = (Me().health() / Me().maxHealth) / (Enemy().health() / Enemy().maxHealth + 0.001f);
    // With 30% health against 60% the lead is about 0.5, and a maxOffensePrio of 0.8 makes that a
    // priority of 0.4.
    float boldness = Clamp(lead, kLeastBoldness, kMostBoldness);
    // Lack of mana is tested first, so it curbs even a fighter in its true form.
    if (Me().mana() < kDrainedMana * Me().maxMana) {
        boldness = kDrainedBoldness;
    } else if (Me().isOnTrans || IsCageOutOfReach()) {
        boldness = 1;
    } else if (Enemy().isOnTrans) {
        boldness *= kBoldnessAgainstTrueForm;
    }
    // The lower bound applies after scaling, so minOffensePrio can lift even a drained fighter's
    // priority.
    return Clamp(maxOffensePrio * boldness, minOffensePrio, maxOffensePrio);
}

bool AIController::TakeIdleAction() {
    if (IsPursuing()) return false;
    const bool doesMovingHurt = Me().currentDebuffDur() > 0 && Me().debuffData.ContainsKey("hpPerUnit");
    const auto weight = [](bool isOpen) { return isOpen ? 1.0f : 0.0f; };
    // A closed option weighs 0. A roll without a result ends in the default case, and the step
    // counts as unused.
    switch (Utils::RollChance({weight(!currentChangeHeightTime.IsRunning() && !doesMovingHurt),
                               weight(!Me().isUsingMiniShield && currentTimeTillRandomMiniShield.IsDue()),
                               weight(!curSwitchDelay.IsRunning() && IsSwitchAvailable())})) {
        case kMove:
            ToRandomHeight();
            // The timer restarts even if no move came about, so that the attempt is not repeated
            // on every step.
            RestartHeightTimer();
            return true;
        case kRaiseShield: UseMiniShield(); return true;
        case kSwitch: return SwitchHero();
        default: return false;
    }
}

void AIController::SelectRandomSkill() {
    if (randomSkillChances.empty()) return;
    // Against a raised guard it either charges the beam far enough not to be blocked, or drops a
    // bomb. Without leave to knock down it is always the bomb.
    if (Enemy().isBlocking() && canUseSkill2 && canUseSkill3) {
        const bool breaksThrough = Draw() > 0.5f && canKnockdown;
        if (breaksThrough) targetMedMultOverride = kKnockdownMult;
        SetSkillSlot(breaksThrough ? kBeamSlot : kBombSlot);
    } else if (const int rolled = Utils::RollChance(randomSkillChances); rolled >= 0) {
        // The roll gives a position among the usable slots, not a slot: with slots 0 and 2 usable,
        // a roll of 1 means slot 2.
        SetSkillSlot(At(availSkillSlots, rolled));
    }
}

bool AIController::TakeSkillAction() {
    // The charge may be set several times from here on, and the last one stands. A negative
    // preference means that the skill has none.
    if (Skill().aiPreferMult >= 0 && Draw() < kPreferredMultChance) targetMedMultOverride = Skill().aiPreferMult;
    aimPosOverride = Vec2(0);
    PreferSituationalSkill();
    if (Skill().isInstantMax) targetMedMultOverride = Skill().maxMult;
    // This has to follow the situational choice, which may have changed the selected slot.
    if (Me().CheckSkillCoolingDown(Skill().id)) return false;

    if ((Me().isBiohazard && Me().SelectedSkillSlot() != kBombSlot) || Me().isSubZero) {
        // With a maxMult of 9 the charge aimed at is 3.
        targetMedMultOverride = Skill().maxMult / 3;
        // This hero's third skill is a wall, which belongs between the two.
        if (Me().Name() == "Ice1" && !Me().CheckSkillCoolingDown(Me().GetSkillIdAt(kBombSlot, false))) {
            SetSkillSlot(kBombSlot);
            aimPosOverride = {(Me().Position().x + Enemy().Position().x) / 2, Me().Position().y};
        }
    }
    StartSkillPursuit(aimPosOverride);
    Report("START SKILL PURSUIT");
    return true;
}

bool AIController::HasUnusedTrueSkill(int slot) const {
    return Me().isOnTrans && At(Me().transSkillSlots, slot) && !Me().usedTransSkill;
}

/// Overrules the random choice when the true form or a fallen enemy calls for one skill.
void AIController::PreferSituationalSkill() {
    const BaseCharacter& me = Me();
    // While electrified the first cast is a beam, the second is one again with a chance of 0.6,
    // and from two beams on the bomb takes over.
    const bool boltsBeam =
        me.isElectrified && (electrifiedSlot1Uses == 0 || (Draw() <= kSecondBeamChance && electrifiedSlot1Uses < 2));
    const bool boltsBomb = me.isElectrified && !boltsBeam;
    // An enemy on the ground is struck again with a skill that knocks down, if the level allows
    // such chains.
    const bool keepsEnemyDown = Enemy().isKnockdown() && canKnockdown && canUseMultiKnockdown;

    const bool wantsBomb = boltsBomb || me.isBiohazard || HasUnusedTrueSkill(kBombSlot) ||
                           (keepsEnemyDown && canUseSkill3 && me.GetSkillDataAt(kBombSlot, false)->carryOwner);
    const bool wantsBeam =
        boltsBeam || me.isDragonborn || HasUnusedTrueSkill(kBeamSlot) || (keepsEnemyDown && canUseSkill2);

    // The bomb goes before the beam and the beam before the throw. A bomb that is cooling down
    // does not end the search but passes it on to the beam.
    if (wantsBomb && !me.CheckSkillCoolingDown(me.GetSkillIdAt(kBombSlot, false))) {
        SetSkillSlot(kBombSlot);
        if (me.Name() != "Reaper") targetMedMultOverride = kKnockdownMult;
    } else if (wantsBeam && !me.isBloodLust && me.Name() != "Zeus") {
        SetSkillSlot(kBeamSlot);
        targetMedMultOverride = kKnockdownMult;
    } else if (HasUnusedTrueSkill(kThrowSlot) ||
               (me.mana() / me.maxMana < kLowMana && me.GetSkillDataAt(kThrowSlot, false)->manaVampire > 0)) {
        SetSkillSlot(kThrowSlot);
        targetMedMultOverride = kFullVolley;
    }
}
