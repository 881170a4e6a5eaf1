/*
 * Swaps pooled figures into place and fades a flash on them. Show fetches the hero, takes its
 * RenderGroup and starts the intro, which sets the emission to its top and lets OnFrame ease it to
 * targetHeroEmi. The emission is kept only as a share of maxHeroEmi in the group's style; with no
 * group it reads as 0 and writes are dropped.
 */
#include "match/effects/Hero2DAnim.h"

#include "data/ConfigManager.h"
#include "data/Utils.h"
#include "engine/Engine.h"
#include "engine/render/RenderGroup.h"

REGISTER_BEHAVIOUR(Hero2DAnim);

namespace {

// A fade by shares never arrives, and a figure that still flashes is dearer to draw.
constexpr float kUnseenEmission = 0.05f;

}  // namespace

void Hero2DAnim::Show(const std::string& heroId, bool useClassIntro) {
    const Ref<SceneObject> hero = heroPool.GetObject(HERO_PATH + heroId);
    // A hero who is already on show stays in place and just flashes again.
    if (hero != heroT) Utils::ReplaceTransformRef(heroT, hero);
    heroMat = heroT->Get<RenderGroup>();
    if (useClassIntro) {
        Utils::ReplaceTransformRef(
            classIntroT, classIntroPool.GetObject(CLASS_INTRO_PATH + ConfigManager::GetHeroClassName(heroId)));
    }
    PlayAnimIntro();
}

void Hero2DAnim::PlayAnimIntro(float speed) {
    lerpSpeed = speed;
    targetHeroEmi = 0;
    SetHeroEmi(maxHeroEmi);
}

float Hero2DAnim::GetHeroEmi() const { return heroMat ? heroMat->style.flash * maxHeroEmi : 0; }

void Hero2DAnim::SetHeroEmi(float value) {
    if (heroMat) heroMat->style.flash = value / maxHeroEmi;
}

void Hero2DAnim::Describe(Fields& fields) {
    REQUIRED_FIELDS(heroT, classIntroT);
    OPTIONAL_FIELDS(maxHeroEmi);
    // The action leaves useClassIntro at its default, so it brings in the class aura too.
    fields.Action("Show", [this](std::string heroId) { Show(heroId); });
}

void Hero2DAnim::OnFrame() {
    // At 0.02 s a frame and a speed of 10, each frame closes 0.2 of the gap: 30, 24, 19.2.
    const float emission = Lerp(GetHeroEmi(), targetHeroEmi, Time::Delta() * lerpSpeed);
    SetHeroEmi(std::abs(emission - targetHeroEmi) < kUnseenEmission ? targetHeroEmi : emission);
}
