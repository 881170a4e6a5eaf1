#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "match/hud/TrailingBar.h"

class BaseCharacter;
class Image;
class ProgressBar;
class Text;
class Tween;
class TweenAlpha;
class UiGroup;

/// One side's panel of the fight screen. Its fighter and the match write most of it directly; it only runs the
/// trailing bars, and reads everything afresh when asked to.
class CharHud : public Behaviour {
public:
    Ref<BaseCharacter> owner;
    Ref<Image> imgAvatar;

    Ref<ProgressBar> progHP, progMP;
    TrailingBar hpFade, mpFade;
    Ref<Text> txtHP;
    Ref<Tween> twnAlpha_manaWarning, twnAlpha_manaWarningT;
    /// Has an alpha tween.
    Ref<SceneObject> objRevived;

    /// The charge or, in true form, the time left.
    Ref<ProgressBar> progUltimate;
    Ref<Image> effectUltiReady;
    Ref<Tween> twnAlpha_UGlow, twnScale_UGlow;
    /// The true form's title, outlined in the fighter's colour.
    Ref<Text> txtTitle;
    Ref<UiGroup> cg_title;
    Ref<TweenAlpha> twnAlpha_title;

    Ref<Text> txtDebuff;
    Ref<ProgressBar> progDebuff;
    /// Forward shows the debuff.
    Ref<TweenAlpha> twnAlpha_debuff;

    /// The icons of the sonic blast and the heavy attack, each with a scale tween, and their cooldown fills.
    Ref<Image> imgShieldCD, imgDashCD, imgShieldCD1, imgDashCD1;

    /// One for each team mate on the bench.
    std::vector<Ref<Image>> lives;
    std::vector<Ref<SceneObject>> scoreMarks, scoreMarksBG;

    /// `from` is the share before the change; `instantly` ignores it and snaps to the bar.
    void FadeHP(float from, bool instantly);
    void FadeMP(float from, bool instantly);
    void Sync();
    /// Leaves health and mana to the next spawn.
    void ResetAll();
    void UGlow();

    void Describe(Fields& fields) override;
    void OnFrame() override;
};
