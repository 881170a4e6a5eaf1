#pragma once

#include <functional>
#include <string>

#include "arena/ArenaStats.h"
#include "arena/OnlineClient.h"
#include "arena/Record.h"
#include "arena/UserStats.h"

/// The online record of a player or a simulated rival.
class User : public std::enable_shared_from_this<User> {
public:
    using LoadCallback = std::function<void(bool isNewUser)>;
    static constexpr const char* defaultPlayerName = "CMDR";

    User() = default;
    explicit User(const std::string& id) { Load(id); }

    /// The last three describe the user to create when the database has none of this id.
    Task<bool> Load(std::string id, LoadCallback onFinish = {}, const std::string& fbId = {},
                    const std::string& newName = {}, const std::string& avaId = {});
    Task<bool> CreateUser(std::string id, std::string devId, std::string newName, std::string avaId);
    Task<bool> Save(bool isNewUser) const;
    UpdateSet PowerRatingToDic() const;
    /// The ratings are written with the rest of the user, so there is nothing to do.
    void SavePowerRating() const {}
    User OffsetClone(float statOffset) const;

    /// "/users/<id>".
    std::string Path() const { return "/users/" + userId; }
    std::string RankPath(ArenaRankType rType) const { return Path() + "/" + EnumName(rType); }
    const Record<ArenaStats>& StatsOf(ArenaRankType rType) const {
        return rType == ArenaRankType::solo ? soloStats : teamStats;
    }

    std::string userId;
    std::string name;
    std::string deviceId;
    std::string avatarId;
    std::string device;
    Record<UserStats> userStats;
    Record<ArenaStats> soloStats;
    Record<ArenaStats> teamStats;
};
