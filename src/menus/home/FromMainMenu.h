#pragma once

#include "data/GameType.h"
#include "menus/FormBase2.h"

class Button;
class Text;
class Tween;

/// The home screen. In the first frame after each activation it refreshes its badges, lets the tutorial go on, returns
/// to the mode played last and makes the day's offers. Each section below has a source file of its name in hub/.
class FromMainMenu : public FormBase2 {
public:
    // ---- Arrival ----

    static Ref<FromMainMenu> instance() { return Utils::Instance<FromMainMenu>(); }
    /// All its content, which a full-screen popup hides.
    Ref<SceneObject> container;

    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnFrame() override;
    void Open() override;
    /// Opens the screen of the mode played last, or the planet's map when `Galaxy` is forced. False when it stays here.
    static bool ReturnToLastPlayingMode(GameType forcedType);

    // ---- Badges ----

    Ref<SceneObject> icon_AttentionStore;

    /// Refreshes every badge, and applies the daily and monthly resets that are due.
    void CheckAttention();
    /// Tells whether the daily reward can be claimed.
    bool CheckAttentionDailyQuest();
    void OnAchievementSyncFinish();
    void RefreshVideoReward();
    void CheckOffer();

    // ---- Buttons ----

    static void OpenFormFight();
    static void OpenFormCube();
    static void OpenFormHero();
    static void OpenPopUpQuest();
    static void OpenPopUpDailyReward();
    static void OpenPopUpTopPlayer();
    static void OpenPopUpStore();
    static void OpenPopUpInventory();
    static void OpenPopUpVideoGift();
    static void OnClickGiftCode();
    static void OnClickOffer();
    static void Pivacy();
    static void MoreGame();
    static void ShowAD();

    // ---- Reading ahead ----

    /// Has the device copy, coarsely, the pictures of the screens that the buttons lead to, so that opening one finds
    /// them at hand. Asked again now and then while the player stays, so that they are not let go as idle.
    static void ReadDestinationsAhead();
    /// Makes a little more of what the screens build as they open, a piece on each frame; false when all is made.
    static bool BuildDestinationsAhead();

protected:
    /// Asks whether to quit.
    void OnBackKey() override;

private:
    void Arrive();
    void Init();
    void PlayAnimIntro() const;
    static void Welcome();
    void MakeOffers();
    void FollowTilt() const;
    Routine LoadLevelAccount();
    void CheckQuestBadges() const;

    Ref<SceneObject> btnOffer;
    Ref<SceneObject> icon_AttentionQuest, icon_AttentionDailyReward, icon_AttentionVideoGift, icon_AttentionCube,
        icon_AttentionHero, icon_AttentionInventory;
    /// The far and the near layer of the tilt parallax.
    Ref<SceneObject> bgEmblemHContainer, bgHeroHContainer;
    /// Replayed at every activation.
    std::vector<Ref<Tween>> listTweenAlpha, listTweenPosition;
    Ref<Tween> tweenScale;
    /// Played once for each load of the scene.
    std::vector<Ref<Tween>> introTweens;
    Ref<Button> btnVideoReward;
    Ref<Text> txtVideoRewardTime;

    bool isInitiated = false;
    /// The arrival is due in the next frame.
    bool isOnEnableDelayed = false;
    /// Real seconds until the destinations' pictures are asked for again.
    float readAheadIn_ = 0;
    /// On each visit, what the screens build is made ahead only once their pictures have been asked for, off the
    /// frames of arriving, and until it is all made.
    bool hasReadAhead_ = false;
    bool isBuiltAhead_ = false;
};
