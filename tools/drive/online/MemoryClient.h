#pragma once

#include "arena/OnlineClient.h"

/// An online database kept in memory, so that the arena can be played and pictured without a service.
/// It answers a moment after each request, as a real one would.
class MemoryClient : public OnlineClient {
public:
    /// The node at a slash path, or null.
    Json Read(const std::string& path) const;

    Task<bool> Write(const UpdateSet& update) override;
    Task<bool> Add(const std::string& path, int amount) override;
    Task<bool> LoadUser(std::weak_ptr<User> user, SignIn signIn) override;
    Task<bool> LoadArena(std::weak_ptr<Arena> arena, int rank) override;
    /// Never offers one, so every join founds an arena.
    Task<Json> FindOpenArena(ArenaRankType rType, int rank) override;
    Task<bool> ExchangeArena(const std::string& path) override;
    Task<std::vector<ArenaLogEntry>> ReadLog(const std::string& arenaId) override;
    Task<Record<User>> FindRival(ArenaRankType rType) override;
    /// Highest score first; of two equal scores the earlier one.
    Task<Record<MPLeaderboard>> LoadLeaderboard(LeaderboardType type) override;
    /// A code is good once when the tree holds it at its top, as the operator screen writes it with its pack's id:
    /// 1, and then -1 for the user who took it and -2 for anyone else. Any other code is 0.
    Task<int> RedeemGiftCode(const std::string& code) override;

private:
    /// Closes the signed-in user's arena: the zone decides the new rank and the reward.
    void Settle();
    void Store(const std::string& path, const Json& value);
    void Fill(User& user) const;
    bool Fill(Arena& arena, int rank) const;

    Json tree = Json::Object();
};
