#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "arena/MPLeaderboard.h"
#include "arena/UserLeaderBoard.h"
#include "menus/PopUpBase2.h"

class TableLeaderBoard;

/// The six leaderboards. What it has shown is remembered for the whole run, and is fresh for five minutes.
class PopUpLeaderBoard : public PopUpBase2 {
public:
    static Ref<PopUpLeaderBoard> instance() { return Utils::Instance<PopUpLeaderBoard>(); }

    static inline std::array<DateTime, UserLeaderBoard::kBoardCount> lastTimeLoad;
    static inline std::map<std::string, UserLeaderBoard> listUsersTop;

    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OpenTab(int index);
    /// The wait is over: shows the empty states of whatever has not come.
    void LoadFalse() const;

private:
    /// Refills the empty tables from what is remembered.
    void LoadCase() const;
    void LoadUserOnline(LeaderboardType type);
    void ShowBoard(int tab, const Record<MPLeaderboard>& board);
    /// Remembers the entry with its user's name and avatar, then calls `onLoaded`.
    void LoadEntry(int tab, const MPLeaderboardEntry& entry, std::function<void()> onLoaded);
    void FillOwnRow(int tab, const std::string& userId) const;
    void FillRow(int tab, int row, const std::string& userId) const;
    void NullMyUser(int index) const;
    bool HasRows(int tab) const;

    int indexTab = -1;
    int rowsLoaded = 0;
    Ref<SceneObject> notAvailableObj;
    std::vector<Ref<TableLeaderBoard>> tableLeaderBoard;
    /// The lit faces of the tab buttons.
    std::vector<Ref<SceneObject>> tabMarks;
};
