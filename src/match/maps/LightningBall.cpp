/*
 * Turns a strike into a brief, growing blast. Explode enables the collider at radius 0 and starts
 * its lifetime, OnFrame widens it and calls DisableBox when the time is up, and OnContact
 * overcharges the fighters that it touches.
 */
#include "match/maps/LightningBall.h"

#include "engine/Engine.h"
#include "engine/collision/CircleCollider.h"
#include "engine/particles/Particles.h"
#include "fighter/BaseCharacter.h"
#include "match/effects/AutoStopParticle.h"

REGISTER_BEHAVIOUR(LightningBall);

namespace {

constexpr float kSwellRate = 10;

}  // namespace

void LightningBall::Describe(Fields& fields) {
    REQUIRED_FIELDS(colExp, effect_charge, effect_explosion);
    OPTIONAL_FIELDS(overchargeDur, attackLifeTime);
    ACTIONS(Explode);
}

float LightningBall::currentExpRad() const { return colExp->radius; }

void LightningBall::SetCurrentExpRad(float radius) { colExp->radius = radius; }

void LightningBall::Explode() {
    effect_explosion->Play();
    SetCurrentExpRad(0);
    colExp->SetEnabled(true);
    currentAttackLifeTime = attackLifeTime;
}

void LightningBall::DisableBox() {
    currentAttackLifeTime.Stop();
    colExp->SetEnabled(false);
}

void LightningBall::OnFrame() {
    const float dt = Time::Delta();
    // Closes a share of the remaining gap: with a dt of 0.02 that is a fifth, so the radius goes
    // from 0 to 0.5 and then to 0.9.
    if (currentExpRad() < explosionRadius) SetCurrentExpRad(Lerp(currentExpRad(), explosionRadius, dt * kSwellRate));
    if (currentAttackLifeTime.Expires(dt)) DisableBox();
}

void LightningBall::OnContact(Ref<Collider> other) {
    // Contacts with anything but a fighter are ignored.
    if (const Ref<BaseCharacter> fighter = other->Get<BaseCharacter>()) fighter->SetOvercharge(overchargeDur);
}
