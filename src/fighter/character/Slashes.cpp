/*
 * Shows two sets of pooled slash effects. The trails in effectSlash follow mounts in their
 * container and are started and stopped by index. The slashes in attackSlashesT take the pose of a
 * placeholder at the moment they are shown, so InitAttackSlashesT has to fill that list first.
 */
#include "data/PoolManager.h"
#include "engine/Engine.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "match/effects/EffectSlash.h"

void BaseCharacter::CreateSlashTrails() {
    for (int i = 0; i < Count(prefabEffectSlash); ++i) {
        const Ref<EffectSlash> trail = PoolManager::GetObject(At(prefabEffectSlash, i), true)->Get<EffectSlash>();
        trail->SetActive(false);
        trail->followTarget = At(effectSlashContainer, i);
        effectSlash.push_back(trail);
    }
}

void BaseCharacter::onStartEffectSlash(int index) {
    if (HasIndex(effectSlash, index)) At(effectSlash, index)->Show();
}

void BaseCharacter::onFinishEffectSlash(int index) {
    if (HasIndex(effectSlash, index)) At(effectSlash, index)->StopFollowing();
}

void BaseCharacter::ClearAllEffectSlash() {
    for (const Ref<EffectSlash>& trail : effectSlash) trail->StopFollowing();
}

void BaseCharacter::InitAttackSlashesT() {
    const Ref<SceneObject>& stage = GameManager::instance()->projectileContainer;
    attackSlashesTContainer->SetParent(stage);
    // Tops the list up to one slash per placeholder, so a repeated call with 3 placeholders and 3
    // slashes adds none.
    while (Count(attackSlashesT) < attackSlashesTContainer->ChildCount()) {
        const Ref<SceneObject> slash = PoolManager::GetObject(prefabTransMeleeSlash, true);
        slash->SetParent(stage);
        slash->SetActive(false);
        attackSlashesT.push_back(slash);
    }
}

void BaseCharacter::AlignAttackSlashTContainer() {
    if (!attackSlashesTContainer) return;
    attackSlashesTContainer->SetPosition(Position());
    attackSlashesTContainer->SetLocalScale(Object()->LocalScale());
}

void BaseCharacter::ShowTrueFormSlash(int strike) {
    if (!HasIndex(attackSlashesT, strike)) return;
    // The container hangs on the stage and does not move with the fighter, so it must be aligned
    // before the placeholder's pose is read.
    AlignAttackSlashTContainer();
    SceneObject& slash = *At(attackSlashesT, strike);
    const SceneObject& placeholder = *attackSlashesTContainer->Child(strike);
    // Goes off first so that switching on is a real change even if the slash is still showing from
    // an earlier strike.
    slash.SetActive(false);
    slash.SetPosition(placeholder.Position());
    slash.SetRotation(placeholder.Rotation());
    if (modAttackSlashScale) slash.SetLocalScale({-Object()->LocalScale().x, 1, 1});
    slash.SetActive(true);
}
