#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

class Image;
class PopUpSkipUpgrade;
class Text;
class Tween;

/// One stat's row on the power-up screen. Its object is named after the stat.
class IndexUpdate : public Behaviour {
public:
    std::string nameKey;
    /// The saved upgrade level, as a rank and the step within it.
    int rankUpdate = 0, levelUpdate = 0;
    float valueUpdate = 0, valueAddedNextUpdate = 0;
    int skipCost = 0;
    Ref<Text> textRankUpdate;
    Ref<Image> iconUpdate;

    /// None for a rank that does not exist.
    static const char* RankLetter(int rank);
    static std::string StatName(const std::string& key);

    void Describe(Fields& fields) override;
    void Enable();
    /// Buys one step, when the top bar's purses allow it. The hero's level is the caller's to check.
    void UpdateIndex();
    void ShowRankUpdate(int rank) const;
    void SetTextValue(float valueNextUpdate) const;
    void CheckUpdateFull() const;
    int CostGoldUpdate() const;
    int CostRepUpdate() const;
    bool IsAffordable() const;
    void Flash() const;
    void OpenPopUpSkipUpgrade();
    /// Fills a popup's parts with this stat and its next step.
    void ShowPreview(Text& level, Text& rank, Text& value, Image& icon) const;

private:
    int Step() const;
    std::string Unit() const;

    Ref<Text> textLevelUpdate, textValue, textUpdateFull;
    Ref<SceneObject> updateFull;
    /// Opens the skip popup; shown while the stat has a timed upgrade running.
    Ref<SceneObject> skipUpgradeObj;
    Ref<PopUpSkipUpgrade> popUpSkipUpgrade;
    Ref<Tween> twn_AlphaEffect, twn_AlphaEffect2;
    Ref<Image> countUpdate;
};
