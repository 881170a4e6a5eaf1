/*
 * Adds a distortion object, a scale tween and a set of lines to the timed camera shake. Activation
 * handles the first two; the lines change only in EnableLines, which reads the power from atkBox
 * and so needs it set first.
 */
#include "match/effects/Explosion.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/animation/TweenScale.h"
#include "fighter/AttackBox.h"

REGISTER_BEHAVIOUR(Explosion);

namespace {

constexpr float kShakePower = 0.7f, kShakeTime = 0.3f;

}  // namespace

Explosion::Explosion() {
    shakePwr = kShakePower;
    shakeDur = kShakeTime;
}

void Explosion::Describe(Fields& fields) {
    AutoShakeCam::Describe(fields);
    OPTIONAL_FIELDS(lines, hitOffset, effectDistortion, twnScale_atkBox);
}

void Explosion::OnActivate() {
    AutoShakeCam::OnActivate();
    if (effectDistortion) effectDistortion->SetActive(ConfigManager::SETTING_Distortion);
    if (twnScale_atkBox) twnScale_atkBox->Restart();
}

void Explosion::EnableLines() {
    for (int i = 0; i < Count(lines); ++i) At(lines, i)->SetActive(atkBox->powerMult > static_cast<float>(i));
}
