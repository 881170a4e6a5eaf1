#pragma once

#include <string>
#include <vector>

#include "arena/FirebaseMP.h"
#include "menus/FormBase2.h"

class Button;
class CardHero;
class CardUser;
class FactoryObject;
class Image;
class Particles;
class ScrollView;
class Sprite;
class TableArena;
class Text;
class TweenPosition;

/// The screen of one arena; its tabs are the solo and the team line-up. Each section has a source file in arena/.
class FormArena : public FormBase2 {
public:
    static Ref<FormArena> instance() { return Utils::Instance<FormArena>(); }

    // ---- Opening ----

    Ref<Button> buttonFight;
    /// Promotion, retention and relegation.
    std::vector<Ref<TableArena>> tableListUsers;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnActivate() override;
    void Close() override;

    // ---- Members ----

    /// One card for each member, in their order.
    std::vector<Ref<CardUser>> listUser3;
    Ref<CardUser> myCardUser;

    /// Fetches the members and draws them.
    void Match();
    void RenderLists(const FirebaseMP::Zones& listsData);
    void OnUpdate();

    // ---- PhaseClock ----

    /// The arena's phase as last read.
    ArenaState rankStage = ArenaState::prep;

    /// Reads the phase again; the start of the fighting fetches the members.
    void ReloadStage();

    // ---- LineUp ----

    static constexpr int kTeamSize = 3;
    Ref<CardHero> cardSolo;

    /// The unlocked heroes, by rising rarity.
    static std::vector<std::string> Roster();
    void OpenPopUpEditTeam();
    /// Stores the line-up and tells the facade, once the members have been drawn.
    void ClosePopUpEditTeam();
    void ClickToSlotHero(const Ref<CardHero>& card);
    void ClickToCardHero(const Ref<CardHero>& card);
    void ChangeFormCube();

    // ---- Rest ----

    /// Shows the fallen heroes' rests. Every other hero is back at full health.
    void CountdownDie() const;
    /// `modeArena` is "Solo" or "Team".
    void ReloadCardHero(const std::string& modeArena) const;
    void OpenPopupRevive(const Ref<CardHero>& cardHero);
    void ClosePopupRevive() const;
    void ReviveHero() const;

    // ---- Items ----

    Ref<SceneObject> popUpItem;
    Ref<FactoryObject> listMyItem;

    void OpenPopUpItem() const;
    /// An item that waits for its target stays armed.
    void ClosePopUpItem() const;
    void OnSelectItem(const std::string& idItem);
    /// Uses the armed item on the card's member, or with none on the player.
    void OnUseItem(const Ref<CardUser>& cardUser);

    // ---- LogBook ----

    void OpenLogArena();
    void CloseLogArena() const;
    /// Turns to the page that a control's text names: a number, "<" or ">".
    void RenderLog(const Ref<Text>& pageText);

    // ---- Season ----

    void OnClickStartGame() const;
    static void ChangeFormArenaRank();
    /// Pays the rewards of the rank that the season was played in, and shows the result.
    void OnFinishArena(int reward, int oldRank, bool isExpired) const;
    static void OnClientFinishArena();
    static void OnLogKicked();

private:
    static constexpr int kNoSlot = -1, kNoCard = -2;

    static bool IsTeam() { return FirebaseMP::selectedRankType == ArenaRankType::team; }
    static std::string ModeWord() { return IsTeam() ? "Team" : "Solo"; }
    /// The save's `inventory` of the selected rank type, with the `arenaId` that it belongs to.
    static Json ModeSave();
    static Json HeroSave(const std::string& heroId);
    static bool HasFallen(const std::string& heroId);
    /// The selected mode's `{currency: [relegated, kept, promoted]}` at a flat rank.
    static Json RewardsOf(int rank);
    static std::string BadgeName(int rank);
    static void LockTopBar(bool isLocked);
    void FitScreenShape() const;
    void ShowRank() const;
    void ShowZoneTables() const;

    void DrawMembers(const FirebaseMP::Zones& zones);
    void BuildMemberCards();
    void MarkOwnCard();
    Routine DelayScroll();

    Routine CountdownTime();
    void ResetPhaseLines() const;
    void ShowPhase() const;

    std::vector<Ref<CardHero>> LineUpCards() const;
    void BuildRoster();
    void LoadLineUp();
    void StoreLineUp() const;
    void SetHeroSlotTeam(int idSlot, const std::string& idHero) const;
    /// False covers the hero's roster card: it is in the line-up.
    void On_Off_CardHero(const std::string& nameHero, bool status) const;
    void SetActiveSlotHero(int idCard, bool status) const;
    void HighlightRosterCard(int idCard) const;
    /// Drops the picked slot, and moves the line-up into the editor or back.
    void ShowEditor(bool isShown);
    void ApplyChangeHero();
    void PlayReviveEffect() const;

    void BuildItemCards();
    void LoadAmountItem() const;
    void ClearInventory() const;
    void SpendItem(const std::string& idItem);
    void ShowTargetTable(bool isShown) const;
    void RenderListItemBuff() const;

    void ShowLogPage(int page);
    void ShowPageControls(int pageCount) const;

    /// From the opening until the members are first drawn.
    bool isFirst = true;
    /// Fetches repeated after an incomplete list.
    int countMatch = 0;
    int idSlotSelected = kNoSlot, idCardSelected = kNoCard;
    int reviveCost = 80;
    int pageActive = 1;
    std::string selectedItemId;
    std::vector<ArenaLogEntry> listLogs;
    std::vector<Ref<CardHero>> listAllHero;

    Ref<Image> imgRank, imgStage;
    Ref<Text> txtRankName, txtPreparing, txtOngoing, txtCaculating, txtReviveCost;
    Ref<Button> buttonArenaRank;
    std::vector<Ref<CardHero>> myTeam;
    Ref<CardHero> cardHeroRevive;
    Ref<SceneObject> teamObj, buttonChangeHero, buttonEditTeamSolo, popUpEditTeam, popUp_cardSolo, popUp_cardTeam,
        popUp_Revive;
    Ref<Particles> effectRevivedSolo, effectRevivedTeam;
    Ref<FactoryObject> listUser2, listHero, factoryLog;
    Ref<ScrollView> tableUser, scrollLog;
    /// The member table's usual parent, and its parent while an item waits for a target.
    Ref<SceneObject> tableRight, tableRightPopUp;
    Ref<TweenPosition> twn_PositionArrow, twn_TableLeftPopUpItem;
    Ref<Sprite> defautItemBuff;
    std::vector<Ref<Image>> listItemBuff, countdownItemDebuff;
    std::vector<Ref<Text>> timeListItemBuff;
    Ref<SceneObject> popUp_LogArena, activePage;
    /// Previous, five numbers, next.
    std::vector<Ref<Text>> textPage;
};
