#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/BaseGameObject.h"
#include "data/GameType.h"
#include "match/MatchSetUp.h"

class ArenaStats;
class CardRank;
class FormBase2;
class FromMainMenu;
class HeroStats;
class PopUpBase2;
class SceneLoad;
class TopBar;
class UiRect;

/// The root of the menu scene. It brings the menus up behind the loading bar, keeps the navigation's state, and hands
/// fights over to the match scene. Each section below has a source file of its name in root/.
class GUIManager2 : public BaseGameObject {
public:
    // ---- Startup ----

    /// None outside the menus.
    static Ref<GUIManager2> instance() { return instance_; }
    static inline Ref<GUIManager2> instance_;
    /// Until the first frame of the run's first menus.
    static inline bool isFirstLoad = true;
    /// The launch before this one fell on another date.
    static inline bool isFirstDailyAppLaunch = false;
    static inline Vec2 guiHalfSize{0};
    /// The keys of an emblem's stats, in table order.
    std::vector<std::string> keyBuff;
    Ref<UiRect> mainRectT;
    /// All that is hidden while the loading bar is up.
    Ref<SceneObject> rootContainer;
    Ref<FromMainMenu> fromMainMenu;
    Ref<TopBar> topBar;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDeactivate() override;

    // ---- Navigation ----

    static inline Ref<FormBase2> formCurrent;
    static inline Ref<FormBase2> formLast;
    /// The open popups, the top one last.
    std::vector<Ref<PopUpBase2>> popUpStack;
    /// The two faces of the top bar's left end.
    Ref<SceneObject> buttonBackHome;
    Ref<SceneObject> buttonUserInfo;
    bool isInputBlocked = false;

    /// Offers the key to the popups from the top down, then to the current form.
    bool ProcessKey(Key key) override;
    void AddToPopUpStack(const Ref<PopUpBase2>& popUp);
    void RemoveFromPopUpStack(const Ref<PopUpBase2>& popUp);
    /// Closes every popup from the bottom up, and follows no `backPopUp`, and lets go of those waiting their turn.
    void ClearPopUpStack();
    /// While one lives, a popup that would open over another waits its turn instead: what a screen opens by itself as
    /// the player arrives shows one at a time, in the order that it asked.
    class TakingTurns {
    public:
        TakingTurns() { ++turnTaking; }
        ~TakingTurns() { --turnTaking; }
        TakingTurns(const TakingTurns&) = delete;
        TakingTurns& operator=(const TakingTurns&) = delete;
    };
    /// Puts the popup in line, and tells so, where it must wait its turn. Its turn calls `show`, or else its `Open`.
    /// One asked for outside the turns leaves the line.
    bool WaitsItsTurn(const Ref<PopUpBase2>& popUp, std::function<void()> show = {});
    /// Tells whether there was one.
    bool CloseLastPopUp();
    /// Shows the home screen's content unless another form or a full-screen popup stands in its place.
    static void CheckFullScreen();
    /// Whether a popup is open in the menus.
    static bool IsAnyPopUpOpen() { return instance() && !instance()->popUpStack.empty(); }
    /// The back and home buttons, or else the player's profile button.
    void ShowBackHome(bool shown) const;
    /// Blocks touches and keys.
    void SetInputBlock(bool blocked);
    /// In game time. Does nothing for no time, or while the game is paused.
    void BlockInputFor(float blockTime);

    // ---- Rosters ----

    /// The same heroes in four orders. Of a hero with an awakened form, only the form in use is listed.
    static inline std::vector<std::string> listHerosRareUp, listHerosRareDown, listHerosPowerUp, listHerosPowerDown;

    static void RefreshListHero();
    /// Shows the rank that decay has left and the time to its next step, or hides the card.
    static void ShowRankExpire(const ArenaStats& arenaStats, const Ref<CardRank>& cardRankExpire);
    /// Recounts the enemies of every planet and system into the save.
    static void CalculatorTotalEnemy();

    // ---- HandOver ----

    using Team = std::vector<std::shared_ptr<HeroStats>>;

    static void ResetGameManagerVars();
    /// Hands the match over and loads its scene. Without teams the match picks its own fighters; `described` holds
    /// what the screen knows of the match beyond these (a galaxy enemy and its place, watch mode). One menu scene
    /// starts one fight; a second call is refused.
    void StartGame(GameType gameType, const std::string& mapId, bool isTagTeam = false, const Team& team0stats = {},
                   const Team& team1stats = {}, MatchSetUp described = {});

private:
    void ApplyIphoneX() const;
    Routine ActivateRoot();
    /// Once no popup is open, the next in line opens.
    void OpenNextInLine();
    void RaiseAboveOpenPopUps(const Ref<PopUpBase2>& popUp) const;
    void PlaceTopBar() const;
    void LoadGame(const std::string& sceneName);
    void OnShowEmblemComplete() const;

    /// Shows the margins of a notched screen in the development environment.
    bool isTestIphoneX = false;
    std::vector<Ref<UiRect>> canvasContainers;
    Ref<SceneObject> iPhoneXBars;
    Ref<SceneObject> inputBlocker;
    std::shared_ptr<SceneLoad> async;
    struct InLine {
        Ref<PopUpBase2> popUp;
        std::function<void()> show;
    };
    std::deque<InLine> popUpsInLine;
    static inline int turnTaking = 0;
};
