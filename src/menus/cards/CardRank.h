#pragma once

#include "engine/scene/Behaviour.h"

class Image;
class Text;

/// The parts of an arena rank's card, for a screen to fill. All are optional.
class CardRank : public Behaviour {
public:
    Ref<Image> imageRank;
    /// Marks the current one of the three levels.
    Ref<Image> imageBarCore;
    Ref<Text> nameRank;
    /// The labels of the three levels.
    Ref<Text> amountRankDown, amountRankStand, amountRankUp;
    /// Until the rank next decays.
    Ref<Text> timeCountDown;

    void Describe(Fields& fields) override;
};
