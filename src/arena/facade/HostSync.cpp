/*
 * Keeps the local copy of the arena in step with the server through a countdown that runs while
 * the player is in an arena. When it runs out before the arena has ended, SyncHost starts an
 * exchange with the server, during which input is blocked, and news goes on to the OnUpdate
 * listener. After the end, the countdown leads players who aren't the host to a rank refresh
 * instead. A separate routine compares the computed arena state with the stored one once a second,
 * and at the end lets the host sync and the others finish through their callback.
 */
#include "arena/Arena.h"
#include "arena/FirebaseMP.h"
#include "arena/User.h"
#include "data/ConfigManager.h"
#include "data/helpers/NumberHelpers.h"
#include "engine/Engine.h"
#include "menus/GUIManager2.h"

namespace {

// A delay of exactly -1 is not above 0, so it doesn't count down, and CountDownHostSync then
// returns without a sync.
constexpr float kStopped = -1;
/// An ended arena is polled faster, so that its result comes soon.
constexpr float kEndedArenaHurry = 3;

void SetSyncing(bool isSyncing) {
    FirebaseMP::isSyncingHost = isSyncing;
    if (GUIManager2::instance()) GUIManager2::instance()->SetInputBlock(isSyncing);
}

}  // namespace

void FirebaseMP::OnFrame() {
    currentArenaState = myArena ? myArena->GetState() : ArenaState::prep;
    if (isInArena) CountDownHostSync();
    if (currentArenaState != ArenaState::going) return;
    if (curAiGameDelay > 0) curAiGameDelay -= Time::RealDelta();
    if (curAiItemDelay > 0) curAiItemDelay -= Time::RealDelta();
}

void FirebaseMP::CountDownHostSync() {
    const bool hasEnded = currentArenaState == ArenaState::end;
    if (curSyncHostDelay > 0) {
        // With 6 seconds left, an ended arena gets here in about 2.
        curSyncHostDelay -= Time::RealDelta() * (hasEnded ? kEndedArenaHurry : 1);
        return;
    }
    if (curSyncHostDelay == kStopped) return;
    if (!hasEnded) return SyncHost();
    if (isHost()) return;
    // Restarted before the refresh, or the next frame would ask for another one.
    curSyncHostDelay = syncHostDelay;
    RefreshRank(selectedRankType);
}

void FirebaseMP::OnDeactivate() {
    if (instance() == this) MarkOffline();
}

bool FirebaseMP::isHost() { return myArena && myArena->GetHostUserId() == myUser->userId; }

void FirebaseMP::SyncHost() {
    instance()->ActualSyncHost();
    instance()->curSyncHostDelay = syncHostDelay;
}

void FirebaseMP::ActualSyncHost() {
    if (!myArena) return;
    if (isSyncingHost) {
        return Log::Problem("SYNC VIOLATION: A NEW SYNC REQUEST STARTED WHILE THE LAST ONE HAS NOT FINISHED.");
    }
    // Sends the heroes that RequestSyncHeroes put off. SyncHeroes stamps lastHeroesSync, so one
    // request doesn't go out at every sync.
    if (heroesSyncRequest > lastHeroesSync) SyncHeroes(false);
    SetSyncing(true);
    const std::string path = Arena::PathOf(selectedRankType, myArena->rank, myArena->arenaId);
    OnlineClient::Current().ExchangeArena(path).Then([](bool hasNews) {
        SetSyncing(false);
        if (hasNews) RelayUpdate();
    });
}

void FirebaseMP::RelayUpdate() {
    if (OnUpdate && !ConfigManager::IsMatchRunning() && !isGettingAMems) OnUpdate();
}

// The greatest age is counted in sync periods: with a limit of 3 and a period of 10 seconds, the
// threshold lies 30 seconds back.
DateTime FirebaseMP::OfflineThreshold() { return GetServerTime().AddSeconds(-maxOnlineAge * syncHostDelay); }

void FirebaseMP::MarkOffline() {
    if (myArena) Log::Warning("_____ MARK OFFLINE " + ToText(OfflineThreshold().Ticks()));
}

void FirebaseMP::ResetStaticVars() {
    ClearRankType();
    myUser = nullptr;
}

Task<bool> FirebaseMP::_OnLogKicked() {
    if (!myUser) return Task<bool>::Done(false);
    // Has to come before ResetStaticVars, which clears the myArena that MarkOffline tests.
    MarkOffline();
    ResetStaticVars();
    if (OnLogKicked) OnLogKicked();
    return Task<bool>::Done(true);
}

Routine FirebaseMP::WatchArenaState() {
    while (true) {
        co_await Wait::Seconds(1);
        if (!GUIManager2::instance() || !myArena || currentArenaState == myArena->currentState) continue;
        if (currentArenaState == ArenaState::going) curAiGameDelay = GetRandomWithin(aiGameDelay) * buffTimeMult;
        if (currentArenaState != ArenaState::end) {
            RelayUpdate();
        } else if (isSyncingHost || isFinishingArena) {
            // The loop looks again a second later, when the sync or the finish may be over.
            continue;
        } else if (isHost()) {
            SyncHost();
        } else if (OnClientFinishArena) {
            OnClientFinishArena();
        }
    }
}
