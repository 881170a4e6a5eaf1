/*
 * Prepares the arena screen, from the buttons wired once at creation to the reset made on every
 * opening. OnActivate first clears the state of the last visit and closes the popups, then builds
 * the items, roster, line-up and empty zone tables for the selected mode, and last starts the
 * clock. The members are not drawn here: the loading popup stays up until the first complete list
 * arrives. The small helpers at the end give the other parts of the screen their save branch,
 * rewards and badge names for the current mode.
 */
#include "arena/ArenaStats.h"
#include "arena/cards/CardUser.h"
#include "arena/cards/ShapeFit.h"
#include "arena/cards/TableArena.h"
#include "arena/screens/FormArena.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/animation/TweenPosition.h"
#include "engine/particles/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "menus/FactoryObject.h"
#include "menus/TopBar.h"
#include "menus/cards/CardHero.h"
#include "menus/popups/PopUpLoading.h"
#include "menus/tutorial/TutorialManagerGUI.h"
#include "progression/cubes/FormCube.h"

REGISTER_BEHAVIOUR(FormArena);

namespace {

// These are positions in tableListUsers and in the zone limits, so the tables must be listed in
// this order.
constexpr int kPromotionTable = 0, kRetentionTable = 1, kRelegationTable = 2;
constexpr int kTopRank = 14;

}  // namespace

void FormArena::Describe(Fields& fields) {
    FormBase2::Describe(fields);
    REQUIRED_FIELDS(imgRank, txtRankName, buttonArenaRank, imgStage, txtPreparing, txtOngoing, txtCaculating,
                    buttonFight);
    REQUIRED_FIELDS(tableListUsers, listUser2, tableUser, tableRight, tableRightPopUp);
    REQUIRED_FIELDS(cardSolo, myTeam, teamObj, buttonChangeHero, buttonEditTeamSolo, popUpEditTeam, popUp_cardSolo,
                    popUp_cardTeam, listHero);
    REQUIRED_FIELDS(popUp_Revive, cardHeroRevive, txtReviveCost, effectRevivedSolo, effectRevivedTeam);
    REQUIRED_FIELDS(popUpItem, listMyItem, twn_PositionArrow, twn_TableLeftPopUpItem, defautItemBuff, listItemBuff,
                    countdownItemDebuff, timeListItemBuff);
    REQUIRED_FIELDS(popUp_LogArena, scrollLog, factoryLog, textPage, activePage);
    ACTIONS(OpenPopUpEditTeam, ClosePopUpEditTeam, ChangeFormCube, ClosePopupRevive, ReviveHero);
    ACTIONS(OpenPopUpItem, OnSelectItem, ClosePopUpItem, OpenLogArena, CloseLogArena, OnClickStartGame,
            ChangeFormArenaRank);
}

// Wires the controls that last as long as the screen. Each slot has two buttons: the one on the
// card itself picks the slot, and the one in its button field opens the revive popup.
void FormArena::OnCreate() {
    std::vector<Ref<CardHero>> slots = myTeam;
    slots.push_back(cardSolo);
    for (const Ref<CardHero>& slot : slots) {
        slot->Get<Button>()->onClick.Connect(this, [this, slot] { ClickToSlotHero(slot); });
        slot->button->onClick.Connect(this, [this, slot] { OpenPopupRevive(slot); });
    }
    for (const Ref<Text>& page : textPage)
        page->Object()->GetInParents<Button>()->onClick.Connect(this, [this, page] { RenderLog(page); });
}

void FormArena::OnActivate() {
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::OpenScreenArenaSolo);
    PopUpLoading::instance()->SetActive(true);
    FitScreenShape();
    selectedItemId.clear();
    countMatch = 0;
    // Must be set before the popups are closed below, since closing the team editor stores the
    // line-up unless this flag is up.
    isFirst = true;
    // A stage of end left from an earlier arena would keep the team editor shut and the clock idle
    // until the first members are drawn.
    rankStage = ArenaState::prep;
    idCardSelected = kNoCard;
    ClosePopUpItem();
    ClosePopUpEditTeam();
    CloseLogArena();
    ClosePopupRevive();
    buttonFight->interactable = true;
    ResetPhaseLines();
    ShowRank();
    for (const Ref<SceneObject>& part : {At(tabObject, 0), popUp_cardSolo, buttonChangeHero})
        part->SetActive(!IsTeam());
    for (const Ref<SceneObject>& part : {At(tabObject, 1), popUp_cardTeam}) part->SetActive(IsTeam());
    BuildItemCards();
    BuildRoster();
    // Needs the roster cards made just above, both to replace an incomplete line-up and to lock
    // the heroes in use.
    LoadLineUp();
    CountdownDie();
    ShowZoneTables();
    // Writes to the item cards, so it has to follow BuildItemCards.
    LoadAmountItem();
    FormCube::instance()->isBackFormPlanet = FormCube::instance()->isBackFormArena = false;
    Run(CountdownTime());
}

void FormArena::Close() {
    FormBase2::Close();
    // The cards and the list that refers to them go together. BuildMemberCards counts from the
    // length of listUser3, so entries left there would stop it from setting up new cards on the
    // next opening.
    listUser2->DestroyAll();
    listUser3.clear();
}

void FormArena::FitScreenShape() const {
    constexpr float kWide = ShapeFit::kShape;
    // Full size from shape 1 upwards, smaller below: shape 0.5 gives 0.8875.
    teamObj->SetLocalScale(Vec3(Clamp01(0.225f * kWide + 0.775f)));
    // Wider screens push the team to the left, by 90 units at shape 1.876.
    if (kWide > 1) teamObj->SetX((kWide - 1) / 0.876f * -90);
    // At shape 1 or more the arrow swings between -190 and -210 around its centre of -200; at
    // shape 0.5 the centre is -77.
    const float arrowX = -246 * Clamp01(kWide) + 46;
    twn_PositionArrow->from = {arrowX + 10, -132, 0};
    twn_PositionArrow->to = {arrowX - 10, -132, 0};
}

void FormArena::ShowRank() const {
    const ArenaStats& stats = *FirebaseMP::GetCurrentArenaStats();
    txtRankName->SetText(ArenaStats::ShownRankName(stats.GetRankName()));
    imgRank->LoadSprite("Prefabs/GUI2/Rank/SampleSize/" + BadgeName(stats.rank));
}

void FormArena::ShowZoneTables() const {
    const int rank = FirebaseMP::GetCurrentArenaStats()->rank;
    const std::array<int, 3> limits = FirebaseMP::GetZoneLimits(FirebaseMP::selectedRankType);
    const Json rewards = RewardsOf(rank);
    for (const int zone : {kPromotionTable, kRetentionTable, kRelegationTable}) {
        TableArena& table = *At(tableListUsers, zone);
        // Nobody rises from the top rank or drops from rank 0, so that table and its frame are
        // hidden there.
        const bool isReachable =
            !(zone == kPromotionTable && rank == kTopRank) && !(zone == kRelegationTable && rank == 0);
        table.SetActive(isReachable);
        table.frameTableObj->SetActive(isReachable);
        table.maxUser = zone == kRelegationTable ? -1 : At(limits, zone);
        // The tables start without members; RenderLists fills them when the first list arrives.
        table.RenderList({}, 0);
        table.iconRep->LoadSprite(IsTeam() ? "Prefabs/GUI2/ItemIcons/glory" : "Prefabs/GUI2/ItemIcons/frag_destiny");
        // The reward columns run opposite to the tables: promotion, table 0, reads column 2, and
        // relegation, table 2, reads column 0.
        const int column = kRelegationTable - zone;
        table.txtGold->SetText(rewards[0][column].ToString());
        table.txtDiamond->SetText(rewards[1][column].ToString());
        table.txtRep->SetText(rewards[2][column].ToString());
    }
}

// Solo and team each have a branch with their own inventory and arena id. The saved line-ups lie
// one level higher, next to these branches.
Json FormArena::ModeSave() { return ConfigManager::DATA_GAMESAVE["arena"][EnumName(FirebaseMP::selectedRankType)]; }

Json FormArena::RewardsOf(int rank) {
    const auto [tier, level] = FirebaseMP::GetRankIndex(rank);
    return ConfigManager::CONFIG_Arena["rank"][tier][ModeWord()][level];
}

// Joins the tier's key in the config with the level number, so the result depends on the order of
// the tiers there.
std::string FormArena::BadgeName(int rank) {
    const auto [tier, level] = FirebaseMP::GetRankIndex(rank);
    return ConfigManager::CONFIG_Arena["rank"].GetKeyByIndex(tier) + ToText(level);
}

void FormArena::LockTopBar(bool isLocked) { TopBar::instance()->lockObj->SetActive(isLocked); }
