#pragma once

#include <string>

#include "data/SimplePool.h"
#include "engine/scene/Behaviour.h"

class RenderGroup;

/// Shows one hero at a time on a menu screen, flashing in from white. `Widgets/HeroStage` is its template.
class Hero2DAnim : public Behaviour {
public:
    static constexpr const char* HERO_PATH = "Prefabs/GUI2/HeroAnim/";
    static constexpr const char* CLASS_INTRO_PATH = "Prefabs/GUI2/ClassIntroAnim/";
    static constexpr float kUsualFadeSpeed = 10;

    /// What is shown now; at first, placeholders.
    Ref<SceneObject> heroT;
    Ref<SceneObject> classIntroT;
    /// Styles the hero that is shown: set its tint to darken a fallen one. None before the first `Show`.
    Ref<RenderGroup> heroMat;
    /// The emission at which the hero is pure white.
    float maxHeroEmi = 30;
    float targetHeroEmi = 0;
    float lerpSpeed = kUsualFadeSpeed;

    /// `useClassIntro` also puts the aura of the hero's class behind it.
    void Show(const std::string& heroId, bool useClassIntro = true);
    /// Flashes again.
    void PlayAnimIntro(float speed = kUsualFadeSpeed);
    float GetHeroEmi() const;
    void SetHeroEmi(float value);

    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    SimplePool heroPool;
    SimplePool classIntroPool;
};
