/*
 * Moves a badge after a fighter and ends it in one of two ways. Init binds it to an owner and a
 * colour and resets the state flags, so it must run before each use; OnFrame then eases the badge
 * towards Goal. Capture hands it to the owner's enemy, and its emitter stops once it is near.
 * Explode waits, then Burst halts the badge and places a pooled explosion on it.
 */
#include "match/effects/Emblem.h"

#include "data/PoolManager.h"
#include "data/helpers/SceneHelpers.h"
#include "engine/Engine.h"
#include "engine/animation/TweenColor.h"
#include "engine/particles/Particles.h"
#include "engine/render/Sprite.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"

REGISTER_BEHAVIOUR(Emblem);

namespace {

constexpr Vec3 kFirstPlace{1, 1, 2};
constexpr Vec3 kBesideOwner{0.7f, 1.5f, 2};
constexpr Vec3 kAboveCaptor{0, 0.75f, 0};
constexpr float kFollowRate = 5;
constexpr float kDissolveDistance = 1;
constexpr float kBurstDelay = 1;
constexpr float kFadeDelay = 0.3f;

}  // namespace

void Emblem::Describe(Fields& fields) {
    REQUIRED_FIELDS(psrEmblem, psrEmblemG, ps, twnPosH, twnPosV, twnColor, prefabExplosion);
}

void Emblem::Init(const std::string& id, const Ref<SceneObject>& target) {
    emblemId = id;
    isDead = false;
    isOwnerChanged = false;
    const Ref<Sprite> picture = Sprite::Load("Prefabs/GUI/Equip/Emblem/Ingame/" + id);
    psrEmblem->SetSprite(picture);
    psrEmblemG->SetSprite(picture);
    owner = target->Get<BaseCharacter>();
    // Stored once, so the explosion has the first owner's colour.
    colorAlive = owner->mainColor;

    Object()->SetLocalPosition(kFirstPlace);
    SetHovering(true);
    ps->Play();
    twnColor->SetEnabled(false);
    SetColor(colorAlive);
}

void Emblem::SetColor(Color color) const { TintColor(ps, color, true); }

void Emblem::SetHovering(bool hovering) const {
    twnPosH->SetEnabled(hovering);
    twnPosV->SetEnabled(hovering);
}

Vec3 Emblem::Goal() const {
    const float side = owner->Object()->LocalScale().x > 0 ? 1 : -1;
    // The sign of the owner's x scale picks the side: a positive scale puts the goal at (0.7, 1.5,
    // 2) from the owner, a negative one at (-0.7, 1.5, 2). After a capture it is 0.75 above the
    // new owner.
    return owner->Position() + (isOwnerChanged ? kAboveCaptor : kBesideOwner * Vec3(side, 1, 1));
}

void Emblem::OnFrame() {
    // Comes before the isDead check, so a running colour tween still shows on a badge that has
    // burst.
    if (twnColor->IsEnabled()) SetColor(twnColor->Value());
    if (isDead || !owner) return;
    const Vec3 goal = Goal();
    // Covers a share of the distance left: a frame of 0.02 s gives 0.02 * 5 = 0.1 of it, so the
    // badge slows down as it nears the goal.
    SetPosition(Lerp(Position(), goal, Time::Delta() * kFollowRate));
    if (isOwnerChanged && ps->IsPlaying() && Distance(goal, Position()) < kDissolveDistance) ps->Stop();
}

void Emblem::Capture() {
    owner = owner->bcEnemy;
    isOwnerChanged = true;
}

void Emblem::Explode() {
    if (IsActive()) After(kBurstDelay, [this] { Burst(); });
}

void Emblem::Burst() {
    // OnFrame no longer moves the badge from here on, so it stays in place until its emitter stops
    // 0.3 s later.
    isDead = true;
    SetHovering(false);
    After(kFadeDelay, [this] { ps->Stop(); });
    effectExplosion = PoolManager::GetObject(prefabExplosion, false);
    effectExplosion->SetParent(GameManager::instance()->projectileContainer);
    effectExplosion->SetPosition(ps->Position());
    TintColor(effectExplosion->Get<Particles>(), colorAlive, true);
}
