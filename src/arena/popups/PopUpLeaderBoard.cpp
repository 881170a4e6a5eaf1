/*
 * Shows one leaderboard per tab and fetches a board only when its rows are missing or stale. A
 * fetched board gives places and scores; each entry's user is then loaded for the name and avatar,
 * stored in the static map, and drawn from there. On opening, empty tables are first refilled from
 * that map, so the tab opened next may need no fetch. Tab indexes address the tables, the marks,
 * the load times and each user's places and scores alike, so their order must agree.
 */
#include "arena/popups/PopUpLeaderBoard.h"

#include "arena/FirebaseMP.h"
#include "arena/User.h"
#include "arena/cards/CardUser.h"
#include "arena/cards/TableLeaderBoard.h"
#include "data/AnalyticManager.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/FactoryObject.h"
#include "menus/popups/PopUpLoading.h"

REGISTER_BEHAVIOUR(PopUpLeaderBoard);

namespace {

struct Tab {
    ScreenName screen;
    const char* scoreTitle;
    LeaderboardType type;
};

// The position in this list is the tab's index, which also picks the place and score inside each
// remembered user. Moving an entry means moving its table and mark too.
constexpr std::array<Tab, UserLeaderBoard::kBoardCount> kTabs{{
    {ScreenName::Leaderboard_AccLvl, "Level", LeaderboardType::acclevel},
    {ScreenName::Leaderboard_Power, "Total Power", LeaderboardType::accpower},
    {ScreenName::Leaderboard_Galaxy, "Defeated Enemy", LeaderboardType::galaxy},
    {ScreenName::Leaderboard_Versus, "Score", LeaderboardType::versus},
    {ScreenName::Leaderboard_Solo, "最高的等级", LeaderboardType::arenasolo},
    {ScreenName::Leaderboard_Team, "最高的等级", LeaderboardType::arenateam},
}};
// Tabs below this one get the hint about unlocking a hero; from here on the hint names a mode to
// play.
constexpr int kFirstModeTab = 2;
constexpr double kFreshMinutes = 5;

void ShowLoading(CardUser& card) {
    card.sttUser->SetText("");
    card.rankPointUser->SetText("");
    card.nameUser->SetText("加载中...");
    card.imageUser->SetActive(false);
}

// The user must already be in the map, since `at` throws for an unknown id. The card also takes
// over the id, which for the own row is what other rows are compared with.
void ShowUser(CardUser& card, int tab, const std::string& userId) {
    const UserLeaderBoard& user = PopUpLeaderBoard::listUsersTop.at(userId);
    const int place = At(user.sttUser, tab);
    card.idAccount = userId;
    // A place of 0 or less means there is none to show, so dots stand in for the number.
    card.sttUser->SetText(place > 0 ? ToText(place) : "...");
    card.nameUser->SetText(user.nameUser);
    card.rankPointUser->SetText(ToText(At(user.value, tab)));
    card.imageUser->SetActive(true);
    FirebaseMP::ShowAvatar(card.imageUser, user.imageUser);
}

// Turns the map, which is sorted by user id, into one sorted by place, leaving out users outside
// the top. If two remembered users hold the same place, the one with the later id stays.
std::map<int, std::string> RememberedPlaces(int tab) {
    std::map<int, std::string> places;
    for (const auto& [userId, user] : PopUpLeaderBoard::listUsersTop) {
        const int place = At(user.sttUser, tab);
        if (place >= 1 && place <= MPLeaderboard::topCount) places[place] = userId;
    }
    return places;
}

}  // namespace

void PopUpLeaderBoard::Describe(Fields& fields) {
    PopUpBase2::Describe(fields);
    REQUIRED_FIELDS(notAvailableObj, tableLeaderBoard, tabMarks);
    ACTIONS(OpenTab);
}

void PopUpLeaderBoard::OnActivate() {
    AnalyticManager::SetScreen(ScreenName::Leaderboard);
    LoadCase();
    // No tab counts as open now; otherwise reopening the popup on the first tab would stop at the
    // check for the same index.
    indexTab = -1;
    OpenTab(0);
}

void PopUpLeaderBoard::OpenTab(int index) {
    Log::Info(Format("???0{}", index));
    if (index == indexTab) return;
    if (!HasIndex(kTabs, index)) return Log::Problem("Error: Lỗi Tab của PopUpLeaderBoard");
    notAvailableObj->SetActive(false);
    indexTab = index;
    for (int tab = 0; tab < Count(tableLeaderBoard); ++tab) {
        At(tableLeaderBoard, tab)->activeObj->SetActive(tab == index);
        At(tabMarks, tab)->SetActive(tab == index);
    }
    AnalyticManager::SetScreen(At(kTabs, index).screen);
    At(tableLeaderBoard, index)->textTitleInfo->SetText(At(kTabs, index).scoreTitle);
    // With rows present, a board loaded at 12:00 is reused at 12:04 and fetched again from 12:05
    // on.
    const bool isFresh = (FirebaseMP::GetServerTime() - At(lastTimeLoad, index)).TotalMinutes() < kFreshMinutes;
    if (!isFresh || !HasRows(index)) LoadUserOnline(At(kTabs, index).type);
}

// Works on the open tab, so `indexTab` has to be set before the call and `type` has to belong to
// it.
void PopUpLeaderBoard::LoadUserOnline(LeaderboardType type) {
    const Ref<CardUser> ownRow = At(tableLeaderBoard, indexTab)->myAccount;
    ownRow->hideObj->SetActive(false);
    ownRow->showObj->SetActive(true);
    PopUpLoading::instance()->isBackForm = false;
    PopUpLoading::instance()->SetActive(true);
    // The tab is captured now because the player may have switched to another by the time the
    // board arrives.
    MPLeaderboard::Load(type).Then(
        this, [this, tab = indexTab](const Record<MPLeaderboard>& board) { ShowBoard(tab, board); });
}

void PopUpLeaderBoard::ShowBoard(int tab, const Record<MPLeaderboard>& board) {
    const TableLeaderBoard& table = *At(tableLeaderBoard, tab);
    ShowLoading(*table.myAccount);
    // Without a board the load time and the old rows stay as they were, so a stale tab is fetched
    // again when it is next opened.
    if (!board) return;
    At(lastTimeLoad, tab) = FirebaseMP::GetServerTime();
    if (board->myEntry) Log::Info("???4" + board->myEntry->userId);
    // The callbacks hold a copy of the board, as the reference does not outlive this call.
    if (board->myEntry) LoadEntry(tab, *board->myEntry, [=, this] { FillOwnRow(tab, board->myEntry->userId); });

    table.listUser->CreateObj(Count(board->top));
    rowsLoaded = 0;
    for (int row = 0; row < Count(board->top); ++row) {
        // The placeholder goes in before the load starts, so it cannot overwrite a finished row.
        ShowLoading(*At(table.listUser->listComponents, row)->Get<CardUser>());
        LoadEntry(tab, At(board->top, row), [=, this] {
            FillRow(tab, row, At(board->top, row).userId);
            // Users can arrive in any order, so finished rows are counted instead of waiting for
            // the last index.
            if (++rowsLoaded >= Count(board->top) - 1) PopUpLoading::instance()->SetActive(false);
        });
    }
}

// The callback shares ownership of the user and copies the entry, so both last until the load
// ends. Its result is not tested: the entry's place and score are remembered and `onLoaded` runs
// either way.
void PopUpLeaderBoard::LoadEntry(int tab, const MPLeaderboardEntry& entry, std::function<void()> onLoaded) {
    const auto user = std::make_shared<User>();
    user->Load(entry.userId).Then(this, [=](bool) {
        UserLeaderBoard& remembered = listUsersTop[entry.userId];
        remembered.nameUser = user->name;
        remembered.imageUser = user->avatarId;
        At(remembered.sttUser, tab) = entry.index;
        At(remembered.value, tab) = entry.score;
        onLoaded();
    });
}

void PopUpLeaderBoard::FillOwnRow(int tab, const std::string& userId) const {
    ShowUser(*At(tableLeaderBoard, tab)->myAccount, tab, userId);
}

// The row must have been created already. The own row is marked by comparing ids with the account
// card, so that card should be filled first.
void PopUpLeaderBoard::FillRow(int tab, int row, const std::string& userId) const {
    const TableLeaderBoard& table = *At(tableLeaderBoard, tab);
    CardUser& card = *At(table.listUser->listComponents, row)->Get<CardUser>();
    ShowUser(card, tab, userId);
    card.baseUser->SetActive(userId == table.myAccount->idAccount);
}

void PopUpLeaderBoard::LoadCase() const {
    for (int tab = 0; tab < Count(kTabs); ++tab) {
        const std::map<int, std::string> places = RememberedPlaces(tab);
        // Tables that already have rows are left alone.
        if (places.empty() || HasRows(tab)) continue;
        // Looked up with `find`, as indexing would add an empty user to the map. The signed-in
        // user must exist once any places are remembered.
        const auto me = listUsersTop.find(FirebaseMP::myUser->userId);
        if (me != listUsersTop.end() && At(me->second.value, tab) > 0) {
            FillOwnRow(tab, me->first);
        } else {
            NullMyUser(tab);
        }
        At(tableLeaderBoard, tab)->listUser->CreateObj(Count(places));
        int row = 0;
        // Rows are numbered without gaps: remembered places 1, 3 and 7 fill rows 0, 1 and 2.
        for (const auto& [place, userId] : places) FillRow(tab, row++, userId);
    }
}

void PopUpLeaderBoard::NullMyUser(int index) const {
    const TableLeaderBoard& table = *At(tableLeaderBoard, index);
    table.myAccount->nullUser->SetText(
        index < kFirstModeTab
            ? "Unlock an hero to get in this leaderboard."
            : Format("You are not yet scored. Play {} to get in this leaderboard.", table.Get<Text>()->GetText()));
    table.myAccount->hideObj->SetActive(true);
    table.myAccount->showObj->SetActive(false);
}

void PopUpLeaderBoard::LoadFalse() const {
    if (!HasRows(indexTab)) notAvailableObj->SetActive(true);
    // The id stays on the card after its first fill, so an own row shown before is not replaced by
    // the hint.
    if (At(tableLeaderBoard, indexTab)->myAccount->idAccount.empty()) NullMyUser(indexTab);
}

bool PopUpLeaderBoard::HasRows(int tab) const { return !At(tableLeaderBoard, tab)->listUser->listComponents.empty(); }
