#pragma once

#include <string>

/// A player-versus-player profile. No mode of the game fills one.
struct PlayerProfile {
    int m_pvp_level = 0;
    int m_pvp_point = 0;
    std::string m_rank_icon_id;
    std::string m_pvp_name;
    std::string m_win_rate_string;

    static int UpPvPLevelByPvPPoint(int /*pvpPoint*/) { return 0; }
};
