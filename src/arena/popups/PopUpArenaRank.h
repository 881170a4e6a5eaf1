#pragma once

#include <string>
#include <vector>

#include "menus/PopUpBase2.h"

class CardRank;
class FactoryObject;
class Image;
class Text;

/// The ladder of arena tiers, with the player's place on it and the time until the season ends.
class PopUpArenaRank : public PopUpBase2 {
public:
    static Ref<PopUpArenaRank> instance() { return Utils::Instance<PopUpArenaRank>(); }

    void Describe(Fields& fields) override;
    void OnActivate() override;

private:
    void ShowCurrentCard(const std::string& tierName, int level) const;
    Routine CountdownTime();

    std::vector<Ref<Image>> listIconRank;
    std::vector<Ref<SceneObject>> listIconRankActive;
    Ref<Text> textEndSeason;
    /// The detailed card. It is one of the pool's, and moves to the player's tier.
    Ref<CardRank> cardCurrent;
    Ref<FactoryObject> listRankObj;
};
