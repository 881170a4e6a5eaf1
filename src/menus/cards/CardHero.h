#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

class Button;
class Image;
class Text;
class Toggle;
class TweenAlpha;
class TweenPosition;

/// The parts of a hero's card, for a screen to fill. A template sets only those that its screen uses.
class CardHero : public Behaviour {
public:
    /// Its place in its list.
    int idCard = 0;
    std::string idHero;
    /// The hero's awakened and base forms; empty when there is none.
    std::string idHeroAwake, idHeroNormal;

    Ref<Image> imageHero, classHero, background, frame, emblem, star, healthBar, edit;
    Ref<Text> powerUp, nameHero, awake, unlock, timeCountDown, inTeam, cost;
    Ref<Button> button;
    Ref<Toggle> toggle;
    /// Marks: in use, selected, defeated.
    Ref<SceneObject> usingObj, activeObj, diedObj;
    /// Looks: unlocked, locked, an empty slot.
    Ref<SceneObject> openObject, lockObject, nullObject;
    /// Marks: has an awakened form, can rank up.
    Ref<SceneObject> awakenedObject, icon_Attention;
    Ref<SceneObject> effectObj;
    Ref<TweenAlpha> tweenAlpha;
    Ref<TweenPosition> tweenPosition;

    void Describe(Fields& fields) override;
};
