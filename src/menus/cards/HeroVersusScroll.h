#pragma once

#include "menus/cards/CardHero.h"

/// A card of the versus carousel. It turns, shrinks and darkens with its distance from the middle of the screen.
class HeroVersusScroll : public CardHero {
public:
    float maxDistance = 1114;
    /// Beyond this the card has lost its highlight.
    float focusDistance = 300;
    float maxRotation = 20;
    Ref<Image> imgShade;
    Ref<Image> activeImage;
    /// How long the hero still rests.
    Ref<Text> timeCountdown;

    void Describe(Fields& fields) override;
    void OnFrame() override;
    /// The middle card starts the fight; any other comes to the middle.
    void CheckClick() const;

private:
    void Pose(float x) const;
    void TakePlaceInPile(float distance) const;
    void ShowCooldown() const;
};
