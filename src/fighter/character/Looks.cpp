/*
 * Controls how a fighter looks: particle effects hung on its body, the grey mirror version, the
 * change into true form, flashes, hovering and the hair. Effects come from the pool when first
 * needed and stay in members, so later calls replay the same object. DressForMatch prepares the
 * glows in a stopped state, and WearTrueForm later switches the halo together with the meshes and
 * the coat. The refresh methods derive hover and hair from the current state and can be called
 * repeatedly.
 */
#include "data/PoolManager.h"
#include "data/helpers/SceneHelpers.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/particles/Particles.h"
#include "fighter/BaseCharacter.h"
#include "fighter/BodyLook.h"
#include "fighter/Emitters.h"
#include "fighter/pets/BasePet.h"
#include "match/GameManager.h"
#include "match/effects/HairTrail.h"
#include "match/utility/AttachTransform.h"

namespace {
constexpr Vec3 kNoticePosition{0, 2, 0};
constexpr float kGlareSeconds = 1, kHairFollowSpeed = 12;
constexpr int kAnnouncementSize = 100;

/// Evens out how bright the classes' glows look.
float GlowStrength(HeroClass heroClass) {
    if (heroClass == HeroClass::DARK || heroClass == HeroClass::TOXIC) return 0.5f;
    return heroClass == HeroClass::ELECTRIC ? 1.25f : 1;
}

// Gives null when the pool has no such effect. The effect keeps its local placement, so it sits
// relative to its new parent.
Ref<SceneObject> PlaceEffect(const std::string& name, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> effect = PoolManager::GetObject("Prefabs/Effects/" + name, true);
    if (effect) effect->SetParent(parent, SceneObject::Keep::LocalPlacement);
    return effect;
}
}  // namespace

Ref<Particles> BaseCharacter::AttachEffect(const std::string& name, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> effect = PlaceEffect(name, parent);
    return effect ? effect->Get<Particles>() : nullptr;
}

// The reference is the caller's own slot: the first call fills it and later ones reuse it. If
// loading fails it stays null, and the next call tries again.
void BaseCharacter::PlayBodyEffect(Ref<Particles>& effect, const std::string& name) {
    if (!effect) effect = AttachEffect("Buffs/" + name, bodyParticleContainer);
    Replay(effect);
}

void BaseCharacter::initAINotice() {
    const Ref<SceneObject> notice = PlaceEffect("NoticeEffect", Object());
    if (!notice) return;
    notice->SetLocalPosition(kNoticePosition);
    twnAINotice = notice->GetAll<Tween>();
}

void BaseCharacter::ShowAINotice() {
    // Without a notice effect the list stays empty and this does nothing.
    for (const Ref<Tween>& tween : twnAINotice) tween->Restart();
}

void BaseCharacter::Announce(const std::string& word, Color outline) const {
    GameManager::instance()->ShowMessageEffectAt(Position(), word, kWhite, kAnnouncementSize, outline, 3);
}

void BaseCharacter::DressForMatch() {
    look->SetTrueForm(false, true);
    if (attackSlashesTContainer) InitAttackSlashesT();
    if (IsUnderWater() && mount_face && !effect_breath) {
        effect_breath = AttachEffect("BreathBubble", mount_face);
    }
    // Comes after the breath effect is made, because SetAliveEffects switches that one too.
    SetAliveEffects(true);
    if (IsMirrorOfPlayer()) GrayOut();

    if (!ultiGlow) ultiGlow = AttachEffect("UltiGlow", Object());
    if (!trueFormHalo) trueFormHalo = AttachEffect(trueFormHaloName, bodyParticleContainer);
    for (const Ref<Particles>& glow : {ultiGlow, trueFormHalo}) {
        if (!glow) continue;
        // Both glows are tinted here, then stopped and emptied, so they are ready but show nothing
        // until something plays them. An ELECTRIC fighter gets its main colour times 1.25, a DARK
        // one times 0.5.
        TintColor(glow, mainColor * GlowStrength(heroClass), true);
        glow->Stop();
        glow->Clear();
    }
}

void BaseCharacter::GrayOut() {
    look->SetGrey(true);
    for (const Ref<Particles>& effect : aliveParticles) effect->style.grey = 1;
    if (hair) hair->GrayOut();
    if (myPet) myPet->look->SetGrey(true);
}

void BaseCharacter::SetAliveEffects(bool isOn) {
    for (const Ref<Particles>& effect : aliveParticles) SetPlaying(effect, isOn);
    SetPlaying(effect_breath, isOn);
}

void BaseCharacter::SetFlyEffects(bool isOn) {
    for (const Ref<Particles>& effect : effectFly) SetPlaying(effect, isOn);
}

void BaseCharacter::ClearEffectFly() {
    for (const Ref<Particles>& effect : effectFly) effect->Clear();
}

void BaseCharacter::WearTrueForm(bool isOn, bool isInstant) {
    if (myPet) myPet->DoTransformation(!isOn);
    for (const Ref<SceneObject>& piece : meshRenderersT) piece->SetActive(isOn);
    // The ordinary mesh is hidden only when a true form mesh replaces it; without that check a
    // fighter lacking one would have no body to show.
    if (transMesh) {
        transMesh->SetActive(isOn);
        if (oriMesh) oriMesh->SetActive(!isOn);
    }
    if (hair) hair->SetUlti(isOn);
    SetPlaying(trueFormHalo, isOn);
    WearTrueFormCoat(isOn, isInstant);
}

// Changes only the surface look and the buff effect, leaving meshes, hair, halo and pet alone.
void BaseCharacter::WearTrueFormCoat(bool isOn, bool isInstant) {
    look->SetTrueForm(isOn, isInstant);
    SetPlaying(effectTransBuff, isOn);
}

void BaseCharacter::OnFinishTwnScaleTransMesh() { transMesh->SetActive(false); }

void BaseCharacter::PlayAnimFlash() {
    look->Flash(1, kGlareSeconds);
    if (myPet) myPet->look->Flash(1, kGlareSeconds);
}

void BaseCharacter::PlayAnimWin() {
    for (const Ref<Tween>& tween : winTweens) tween->Restart();
}

void BaseCharacter::RefreshHover() {
    // Only a fighter that hovers even on the ground is handled here; while it is flying,
    // SetIsFlying has charge of the tween.
    if (!twnFly || _isFlying || !alwaysFly) return;
    if (IsInClipLike("Knockdown") || IsFrozen()) {
        twnFly->Stop();
    } else if (!twnFly->IsEnabled()) {
        twnFly->Restart();
    }
}

void BaseCharacter::RefreshHair() {
    if (!hair) return;
    const bool isStuck =
        IsInClipLike("GetHit") || isDead || isKnockdown() || Contains(hairStickClips, currentClipName());
    // Any one of the conditions gives 0, and the normal speed returns once none holds. SnapHair
    // sets the same 0 at once, without waiting for the next refresh.
    hair->attachTrans->lerpSpeedRot = isStuck ? 0 : kHairFollowSpeed;
}

void BaseCharacter::SnapHair() {
    if (hair) hair->attachTrans->lerpSpeedRot = 0;
}
