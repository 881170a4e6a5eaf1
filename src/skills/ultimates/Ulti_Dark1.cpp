/*
 * Turns one attack into a timed salvo. ActualAttack starts the Salvo routine, which fires a shot
 * from each stored point and another from its mirror image, pausing after each pair. The bomb
 * leaves just before the last pair, and slowed time marks the opening and the close. Shots and
 * bomb are made from the owner's skills and set up before Launch, which reads their position and
 * spread.
 */
#include "skills/ultimates/Ulti_Dark1.h"

#include "data/Utils.h"
#include "engine/Engine.h"
#include "fighter/BaseCharacter.h"
#include "skills/Spotlight.h"

REGISTER_BEHAVIOUR(Ulti_Dark1);

namespace {

constexpr Spotlight kOpening{.timeScale = 0.1f, .slowFor = 0.8f, .dimFade = 0.4f, .dimFor = 1.2f};
constexpr Spotlight kClosing{.timeScale = 0.05f, .slowFor = 0.5f};
constexpr float kPairInterval = 0.1f;
constexpr float kShotChargeRate = 0.33f;
constexpr float kBombOvercharge = 2;
constexpr float kBombShare = 0.66f;
constexpr int kShotSlot = 0, kBombSlot = 2;

}  // namespace

void Ulti_Dark1::Describe(Fields& fields) {
    SkillBomb::Describe(fields);
    OPTIONAL_FIELDS(radius, skill1shots);
}

// The points are worked out once and kept, so a later change of radius has no effect on them. With
// 14 shots there are 7 pairs, and the whole-number step is 180 / 8 = 22, giving angles from -158
// to -26.
void Ulti_Dark1::CalcCircle() {
    if (!sk1points.empty()) return;
    const int pairs = skill1shots / 2;
    const int step = 180 / (pairs + 1);
    for (int i = 1; i <= pairs; ++i) {
        sk1points.push_back(Flat(Utils::PointOnArc(radius, static_cast<float>(step * i - 180))));
    }
}

void Ulti_Dark1::ActualAttack() {
    SkillBomb::ActualAttack();
    Run(Salvo());
}

Routine Ulti_Dark1::Salvo() {
    CalcCircle();
    kOpening.Play();
    const SkillData* shot = owner->GetSkillDataAt(kShotSlot, false);
    for (int pair = 0; pair < Count(sk1points); ++pair) {
        const Vec2 point = At(sk1points, pair);
        FireInward(*shot, point);
        FireInward(*shot, {-point.x, point.y});
        co_await Wait::Seconds(kPairInterval);
        if (pair + 2 == Count(sk1points)) Launch3();
    }
    kClosing.Play();
}

void Ulti_Dark1::FireInward(const SkillData& skill, Vec2 offset) {
    const Ref<SkillProjectile> shot = owner->CreateSkillMediumProjectile(&skill);
    shot->SetPosition(Position() + WithZ(offset));
    shot->hitType = HitType::Heavy;
    shot->moveSpeed = skill.moveSpeed;
    shot->spreadDir = 0;
    shot->ignoreWalls = true;
    shot->ultiChargeAddRate = kShotChargeRate;
    shot->Launch(WithZ(Normalized(-offset)), true);
    shot->model->SetRotation(LookRotation(shot->targetDirection));
    shot->isUlti = true;
}

void Ulti_Dark1::Launch3() {
    const Ref<SkillProjectile> bomb = owner->CreateSkillMediumProjectile(kBombSlot, true);
    // A maxMult of 3 gives a power of 5, and the limit is raised along with it.
    const float power = bomb->Skill().maxMult + kBombOvercharge;
    bomb->SetMult(power, power);
    bomb->bombTarget = bombTarget;
    bomb->damage *= kBombShare;
    bomb->ultiChargeAddRate = kBombShare;
    bomb->Launch(Position(), true);
}
