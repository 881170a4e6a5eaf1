#pragma once

#include <array>
#include <string>

/// A user as the leaderboard popup shows it. Both lists go by the popup's tab, not by `LeaderboardType`.
struct UserLeaderBoard {
    static constexpr int kBoardCount = 6;

    std::string imageUser;
    std::string nameUser;
    /// The user's place on each board, and the score there.
    std::array<int, kBoardCount> sttUser{};
    std::array<int, kBoardCount> value{};
};
