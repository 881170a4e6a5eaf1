/*
 * Holds the one client that online reads and writes go through; until another is installed, it is
 * the base class.
 */
#include "arena/OnlineClient.h"

#include "arena/Arena.h"
#include "arena/FirebaseMP.h"

namespace {

std::unique_ptr<OnlineClient> current = std::make_unique<OnlineClient>();

}  // namespace

OnlineClient& OnlineClient::Current() { return *current; }

void OnlineClient::Install(std::unique_ptr<OnlineClient> client) {
    // Passing null puts the base client back, so `Current` has an object to return.
    current = client ? std::move(client) : std::make_unique<OnlineClient>();
}

Task<Json> OnlineClient::FindOpenArena(ArenaRankType, int) {
    // The offer stays open until the arena's refresh has ended, then gives null, meaning no arena
    // with room, whatever the refresh gave.
    const Task<Json> offer;
    FirebaseMP::myArena->Refresh().Then([offer](bool) { offer.Complete(nullptr); });
    return offer;
}

void MergeUpdate(const UpdateSet& update, const UpdateSet& more) {
    for (const auto& [path, value] : more.Members()) update.Set(path, value);
}
