/*
 * Decides which small skill a fighter has equipped and where that skill and its charge effect sit
 * on the body. A slot request passes the slot gates and the readiness check, becomes a skill id
 * that depends on the true form, and ends in EquipSmallSkill, which sets the skill data, the hard
 * point and the charge effects together. A player's request that comes too early is remembered and
 * retried by ApplyAwaitedSlot. Charge effects are cached in mediumCharges, while mediumCharge
 * lists those of the equipped skill.
 */
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/particles/Particles.h"
#include "fighter/BaseCharacter.h"
#include "fighter/controls/CharController.h"
#include "fighter/pets/BasePet.h"
#include "match/GameManager.h"
#include "match/effects/MediumCharge.h"
#include "match/tutorial/TutorialManager.h"
#include "match/utility/AttachTransform.h"

namespace {
/// The point of a fighter or a pet from which a type of skill leaves; none when it has no such point.
template <class Body>
Ref<SceneObject> HardPointOf(const Body& body, std::string_view type, bool inTrueForm) {
    // The transformed point is optional: a body without one uses its plain point in both forms.
    const auto byForm = [&](const Ref<SceneObject>& plain, const Ref<SceneObject>& transformed) {
        return inTrueForm && transformed ? transformed : plain;
    };
    if (type == "throw") return byForm(body.hardPoint_throw, body.hardPoint_throw_T);
    if (type == "kame") return byForm(body.hardPoint_kame, body.hardPoint_kame_T);
    if (type == "bomb") return byForm(body.hardPoint_bomb, body.hardPoint_bomb_T);
    if (type == "disc") return body.hardPoint_disc;
    return type == "ulti" ? body.hardPoint_ulti : nullptr;
}
}  // namespace

// Only slots 0 to 2 have a gate; an index beyond them, such as 3, counts as open.
bool BaseCharacter::IsSlotOpen(int slot) const {
    const std::array gates{canSkill0, canSkill1, canSkill2};
    return !HasIndex(gates, slot) || At(gates, slot);
}

bool BaseCharacter::IsTrueFormSlot(int slot) const {
    return HasIndex(transSkillSlots, slot) && At(transSkillSlots, slot);
}

void BaseCharacter::SetSelectedSkillSlot(int slot) {
    if (!IsSlotOpen(slot)) return;
    // Stored before the readiness check, so a choice made in the middle of a charge is not lost
    // and can be applied later.
    if (isPlayer) myLastSelectedSkillSlot = tmpSelectedSkillSLot = slot;
    if (isReadyToChangeSkill(false)) {
        _SelectedSkillSlot = slot;
        EquipSmallSkill(slot);
    }
    if (isPlayer) TutorialManager::FinishTutorial("Select");
}

bool BaseCharacter::isReadyToChangeSkill(bool mustBeIdle) const {
    // Zero queued shots still block a change; the count has to be negative.
    return currentMediumChargeTime <= 0 && !isReleasingMedium && _queuedSkillFireTimes < 0 &&
           (!mustBeIdle || isIdle() || IsInClip(lightHitClipNames));
}

void BaseCharacter::ApplyAwaitedSlot() {
    // Runs ahead of the early returns, so the temporary selection goes back to the player's last
    // choice even when nothing can be equipped yet.
    const int slot = tmpSelectedSkillSLot = myLastSelectedSkillSlot;
    const Ref<CharController>& controller = GameManager::instance()->charCtrl;
    if (!controller || !controller->IsEnabled() || !skillDataSmall) return;
    // Asks for an idle or lightly hit fighter, which is stricter than the check inside
    // SetSelectedSkillSlot.
    if (slot >= 0 && slot != _SelectedSkillSlot && isReadyToChangeSkill(true)) SetSelectedSkillSlot(slot);
}

// Skips both the slot gate and the readiness check, and leaves the player's remembered choice as
// it was.
void BaseCharacter::ForceEquipSkillSlot(int index) {
    _SelectedSkillSlot = tmpSelectedSkillSLot = index;
    EquipSmallSkill(index);
}

void BaseCharacter::EquipSmallSkill(int slotIndex) {
    const Json slots = HeroRecord()["small"];
    // A slot that is missing or empty in the hero record keeps the current skill equipped.
    if (slotIndex >= slots.Count() || slots[slotIndex].ToString().empty()) return;
    EquipSmallSkill(GetSkillIdAt(slotIndex, false));
}

void BaseCharacter::EquipSmallSkill(const std::string& skillId) {
    skillDataSmall = GetSkillData(skillId);
    currentHardPoint = GetHardPoint(skillDataSmall);
    const bool isBomb = IsEquipped("bomb");
    if (isBomb) {
        ResetAim();
        animChargeContainer->SetLocalPosition(oriAnimChargeContainerPos);
    }
    // A bomb counts as vertical unless its track is overridden with "kame" or it is marked
    // horizontal.
    isUsingVerticalSkill = isBomb && skillDataSmall->trackOverride != "kame" && !skillDataSmall->isHorizontalBomb;
    SetMediumChargeGroup(skillDataSmall);
}

std::string BaseCharacter::GetSkillIdAt(int index, bool noT) const {
    const Json record = HeroRecord();
    const std::string id = record["small"][index].ToString();
    if (noT || !isOnTrans || !IsTrueFormSlot(index)) return id;
    // In true form the record's "ulti" entry wins; without one, an id such as "Ray" becomes "Ray
    // T".
    return record.Get("ulti", id + " T").ToString();
}

const SkillData* BaseCharacter::GetSkillDataAt(int index, bool noT) const {
    return GetSkillData(GetSkillIdAt(index, noT));
}

// The result points into the config table, so callers do not own it. An unknown id goes to Fail
// instead of giving null, which is why callers here use the pointer unchecked.
const SkillData* BaseCharacter::GetSkillData(std::string_view skillId) {
    const auto found = ConfigManager::CONFIG_SmallSkillData.find(skillId);
    if (found == ConfigManager::CONFIG_SmallSkillData.end()) Fail("the skills table has no \"{}\"", skillId);
    return &found->second;
}

Ref<SceneObject> BaseCharacter::GetHardPoint(const SkillData* skd) const {
    return skd ? HardPointOf(*this, skd->type, isOnTrans) : nullptr;
}

void BaseCharacter::SetMediumChargeGroup(const SkillData* sd) {
    if (!sd->hasChargeEffect) return;
    // Empties the list before refilling it. The old charges are only switched off, since
    // mediumCharges keeps them for the next time their skill is equipped.
    for (const Ref<MediumCharge>& charge : std::exchange(mediumCharge, {})) charge->SetActive(false);
    for (const Ref<SceneObject>& mount : ChargeMounts(*sd)) {
        if (const Ref<MediumCharge> charge = CreateMediumCharge(sd, mount)) mediumCharge.push_back(charge);
    }
}

std::vector<Ref<SceneObject>> BaseCharacter::ChargeMounts(const SkillData& skill) const {
    if (skill.type == "disc") return {};
    // A pet that has a point for this skill type takes the charge in place of the fighter. This
    // asks for the pet's plain point; RefreshMediumChargePos picks by form.
    if (const Ref<SceneObject> onPet = myPet ? HardPointOf(*myPet, skill.type, false) : nullptr) return {onPet};
    if (skill.type == "kame") return {mount_bellyFront};
    if (skill.type == "bomb") return {mount_headOver};
    if (skill.type == "ulti") return {hardPoint_ulti};
    if (skill.type != "throw") return {};
    if (singleThrowHand == 0) return {mount_handRight};
    if (singleThrowHand == 1) return {mount_handLeft};
    // A singleThrowHand other than 0 or 1 means both hands, and so two charges.
    return {mount_handLeft, mount_handRight};
}

std::string BaseCharacter::ChargeTemplate(const SkillData* sd) { return "Prefabs/Effects/Charges/" + sd->id; }

Ref<MediumCharge> BaseCharacter::CreateMediumCharge(const SkillData* sd, const Ref<SceneObject>& mount) {
    // This reference is the cache entry itself, so the assignment below fills it. If no template
    // can be placed, the entry stays empty and the next call tries again.
    Ref<MediumCharge>& charge = mediumCharges[{sd, mount}];
    if (charge) return charge;
    const Ref<SceneObject> object = Template::Place(ChargeTemplate(sd), GameManager::instance()->projectileContainer);
    if (!object) return nullptr;

    object->SetName("[Charge] " + sd->id);
    charge = object->Get<MediumCharge>();
    charge->owner = this;
    charge->sd = sd;
    charge->effectMain()->Stop();
    if (mount) {
        const Ref<AttachTransform> follower = object->GetOrAdd<AttachTransform>();
        follower->target = mount;
        follower->position = true;
        follower->rotation = charge->trackRotation;
    }
    return charge;
}

void BaseCharacter::RefreshMediumChargePos() {
    if (!myPet) return;
    const Ref<SceneObject> mount = HardPointOf(*myPet, skillDataSmall->type, isOnTrans);
    if (mount) SetMediumChargePos(mount);
}

void BaseCharacter::SetMediumChargePos(const Ref<SceneObject>& attachTarget) {
    for (const Ref<MediumCharge>& charge : mediumCharge) charge->Get<AttachTransform>()->target = attachTarget;
}
