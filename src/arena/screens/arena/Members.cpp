/*
 * Fetches the arena's members and draws them as cards spread over the zone tables. Match asks for
 * the list, retries while it is incomplete, and passes it to DrawMembers, which builds missing
 * cards, lays them out and saves the game. The first drawing after the screen opens does more: it
 * ends the loading popup, reads the real stage and scrolls to the player's card. The flag isFirst
 * marks that drawing and is cleared only after the lists have been laid out.
 */
#include "arena/Arena.h"
#include "arena/User.h"
#include "arena/cards/CardUser.h"
#include "arena/cards/TableArena.h"
#include "arena/screens/FormArena.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "menus/FactoryObject.h"
#include "menus/popups/PopUpLoading.h"
#include "menus/tutorial/TutorialManagerGUI.h"

namespace {

// The count restarts only when the screen is activated, so all calls of Match during one visit
// share these five retries.
constexpr int kMostRefetches = 5;
constexpr float kScrollDelay = 0.3f;
/// A card this near to either end is shown by scrolling to that end.
constexpr int kEndCards = 3;

bool IsMemberListWhole() {
    return std::ranges::all_of(FirebaseMP::myArena->aMembers,
                               [](const Record<ArenaMember>& member) { return member && !member->userId.empty(); });
}

void HealAllHeroes() {
    for (const Json& hero : ConfigManager::DATA_GAMESAVE["bosses"].Values()) {
        hero["arena"].Set("healthSolo", 1);
        hero["arena"].Set("healthTeam", 1);
    }
}

}  // namespace

void FormArena::OnUpdate() {
    if (!IsActive()) return;
    Match();
    RenderListItemBuff();
}

void FormArena::Match() {
    if (!IsActive()) return;
    FirebaseMP::instance()->GetArenaMembers(FirebaseMP::selectedRankType).Then(this, [this](const auto& zones) {
        // The reply may come after the screen has closed, when there is nothing left to draw on.
        if (!isOpened || !zones) return;
        if (IsMemberListWhole()) return DrawMembers(*zones);
        if (countMatch < kMostRefetches) {
            ++countMatch;
            return Match();
        }
        ConfigManager::ShowToast("Network Lag");
        Log::Problem("ERROR: CANNOT GET ARENA MEMBERS");
    });
}

void FormArena::DrawMembers(const FirebaseMP::Zones& zones) {
    if (isFirst && !IsTeam()) TutorialManagerGUI::instance()->HandleEvent(TutEventConGUI::Open_ArenaScreen);
    if (isFirst || Count(listUser3) < Count(FirebaseMP::myArena->aMembers)) {
        BuildMemberCards();
        PopUpLoading::instance()->SetActive(false);
        // OnActivate presets the stage to preparation. The real one has to be read before the test
        // below, or joining an arena already under way would heal the heroes.
        ReloadStage();
        if (rankStage == ArenaState::prep) HealAllHeroes();
    }
    RenderLists(zones);
    if (std::exchange(isFirst, false)) Run(DelayScroll());
    // Items belong to a single arena, so a new id empties the inventory. The comparison must come
    // before the new id is saved, or it would never find a difference.
    if (ModeSave()["arenaId"].ToString() != FirebaseMP::myArena->arenaId) ClearInventory();
    ModeSave().Set("arenaId", FirebaseMP::myArena->arenaId);
    ConfigManager::SaveGame();
}

void FormArena::BuildMemberCards() {
    const int members = Count(FirebaseMP::myArena->aMembers);
    listUser2->CreateObj(members);
    // Starts after the cards already listed so that none gets a second tap handler: going from 10
    // members to 12 adds cards 10 and 11 only.
    for (int i = Count(listUser3); i < members; ++i) {
        const Ref<CardUser> card = At(listUser2->listComponents, i)->Get<CardUser>();
        card->Get<Button>()->onClick.Connect(this, [this, card] { OnUseItem(card); });
        ConfigManager::AttachUIAudio(card->Object());
        listUser3.push_back(card);
    }
}

void FormArena::RenderLists(const FirebaseMP::Zones& listsData) {
    if (listUser3.empty()) return;
    for (const Ref<CardUser>& card : listUser3)
        card->Object()->SetParent(tableListUsers.back()->Object(), SceneObject::Keep::LocalPlacement);
    int start = 0;
    for (int zone = 0; zone < Count(listsData); ++zone) {
        // The start is the number of members in the zones before: zones of 3, 4 and 5 members
        // start at 0, 3 and 7.
        At(tableListUsers, zone)->RenderList(At(listsData, zone), start);
        start += Count(At(listsData, zone));
    }
    MarkOwnCard();
}

// Decides anew for every card, so the mark also comes off a card that no longer shows the player.
void FormArena::MarkOwnCard() {
    for (const Ref<CardUser>& card : listUser3) {
        const bool isMine = card->idAccount == FirebaseMP::myUser->userId;
        card->lineBoder->SetActive(isMine);
        card->baseUser->color = isMine ? Color::FromHex(0x6dd1ff) : Color::FromHex(0x61778c).WithAlpha(0.1f);
        if (isMine) myCardUser = card;
    }
}

Routine FormArena::DelayScroll() {
    co_await Wait::Seconds(kScrollDelay);
    const int place = IndexOf(listUser3, myCardUser);
    if (place < 0) co_return;
    const int last = Count(listUser3) - kEndCards;
    // A scroll position of 1 is the top and 0 the bottom. With 20 cards, last is 17: card 10 gives
    // 7/15, about 0.47, and cards from 17 on give 0. The lower bound of 1 keeps the divisor above
    // zero in short lists.
    const float between =
        place >= last ? 0 : static_cast<float>(last - place) / static_cast<float>(std::max(last - kEndCards + 1, 1));
    tableUser->SetNormalizedOn(kAxisY, place < kEndCards ? 1 : between);
}
