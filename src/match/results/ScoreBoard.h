#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"

struct AdsCallback;
class ButtonVideoReward;
class Graphic;
class ListBase;
class Sound;
class Text;
class Tween;
class UiGroup;

/// The screen at the end of a booked match: how it ended, the score, the rewards, and perhaps a bonus for a video.
class ScoreBoard : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnFrame() override;
    /// Pays a bonus whose video ended while the app was away.
    void OnFocus(bool hasFocus) override;

    /// `rewardItems` maps item ids to amounts that have been paid already.
    void Show(bool isWin, float score, int maxCombo, const Json& rewardItems);
    void OnTwnWUFinished();
    /// Only the first press of an opening counts.
    void OnClickContinue();
    void OnClickVideoReward();
    void OnFinishVideoReward(const AdsCallback& ac);

    /// The bonus on offer.
    int vTierIndex = 0;
    std::string vRewardId;
    int vRewardAmount = 0;

private:
    void ShowTitle(bool isWin) const;
    void ShowStats(bool isWin, float score, int maxCombo) const;
    void ShowRewards(const Json& rewardItems) const;
    void OfferBonus();
    void RefreshVideoReward() const;
    void AddBonusRewards();
    Routine PlaySequenceStats();

    /// The title, and its copy that shakes behind it.
    Ref<Text> txtWin, txtWinBG;
    Vec3 oriTextPos;
    float shakeDelay = 0.005f, currentShakeDelay = 0, shakeAmount = 5;
    Color cWin, cLose, colorAlly, colorEnemy;
    std::vector<Ref<Graphic>> gsDialog;
    Ref<Tween> bg, twnWU_container, twnAlpha_subContainer;
    Ref<UiGroup> cg_subContainer;
    Ref<ListBase> listStats, listRewards;
    Ref<SceneObject> btnUpgradeContainer;
    Ref<Text> txtBtnMainMenu;
    Ref<Sound> acVictory, acDefeated;
    Ref<ButtonVideoReward> btnVideoReward;

    bool isLeaving = false;
    bool isQueuedVideoReward = false;
    /// The bonus has been paid.
    bool isDoubleReward = false;
};
