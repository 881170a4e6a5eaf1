#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arena/ArenaLogEntry.h"
#include "arena/ArenaTypes.h"
#include "arena/Record.h"
#include "engine/core/Json.h"
#include "engine/core/Task.h"

class Arena;
class ArenaMember;
class MPLeaderboard;
class User;
enum class LeaderboardType;

using ArenaMembers = std::vector<Record<ArenaMember>>;
/// None when the request failed.
using GiftCodes = std::optional<std::vector<std::string>>;
/// One multi-path write: an object from database path to value. A null value deletes the node.
using UpdateSet = Json;

/// Everything that the facade asks of the online database. The game ships without one, so this base class is the
/// shipped client: it sends nothing, and answers at once and empty, or never.
class OnlineClient {
public:
    /// A load that has `onFinish` is a sign-in, and creates this user when the database has none of the id.
    struct SignIn {
        std::string deviceId, name, avatarId;
        std::function<void(bool isNewUser)> onFinish;
    };

    static OnlineClient& Current();
    /// A client must answer on a later frame, never inside the call.
    static void Install(std::unique_ptr<OnlineClient> client);

    virtual ~OnlineClient() = default;

    virtual Task<bool> Write(const UpdateSet& /*update*/) { return {}; }
    /// Adds to the number at `path`, which stops at 0.
    virtual Task<bool> Add(const std::string& /*path*/, int /*amount*/) { return {}; }

    /// These two fill a record that holds its id, if it still lives when the answer comes.
    virtual Task<bool> LoadUser(std::weak_ptr<User>, SignIn) { return Task<bool>::Done(false); }
    virtual Task<bool> LoadArena(std::weak_ptr<Arena>, int /*rank*/) { return Task<bool>::Done(false); }
    /// `{arena id: its node}` of an arena with room, or null.
    virtual Task<Json> FindOpenArena(ArenaRankType rType, int rank);
    /// The host's round of the arena at `path`. True when the screen should be drawn again.
    virtual Task<bool> ExchangeArena(const std::string& /*path*/) { return Task<bool>::Done(false); }
    virtual Task<std::vector<ArenaLogEntry>> ReadLog(const std::string& /*arenaId*/) { return {}; }
    virtual Task<Record<User>> FindRival(ArenaRankType) { return {}; }
    virtual Task<Record<MPLeaderboard>> LoadLeaderboard(LeaderboardType) { return {}; }
    virtual Task<int> RedeemGiftCode(const std::string& /*code*/) { return Task<int>::Done(0); }
    virtual Task<GiftCodes> ListGiftCodes(const std::string& /*packId*/, int /*amount*/) { return {}; }
};

/// Copies every entry of `more` into `update`.
void MergeUpdate(const UpdateSet& update, const UpdateSet& more);
