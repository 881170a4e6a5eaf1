/*
 * Takes the game online with a client held in memory, then adds to the player's ammr or checks
 * that it lies within a range.
 */
#include "arena/ArenaMember.h"
#include "arena/FirebaseMP.h"
#include "data/ConfigManager.h"
#include "drive/DriveCommand.h"
#include "drive/online/MemoryClient.h"
#include "engine/Engine.h"

namespace {

void GoOnline(Driver&, Words&) {
    OnlineClient::Install(std::make_unique<MemoryClient>());
    ConfigManager::arenaEnabled = true;
    FirebaseMP::instance()->Run(FirebaseMP::instance()->WatchArenaState());
}

void AddPoints(Driver&, Words& words) { FirebaseMP::AddAmmr(words.Integer()); }

void ExpectPoints(Driver&, Words& words) {
    // The two initializers run from left to right, so the smaller bound is read first. Both bounds
    // pass: with 10 20, both 10 and 20 hold and 21 fails.
    const int least = words.Integer(), most = words.Integer();
    const int points = FirebaseMP::GetMyArenaMember()->ammr;
    if (points < least || points > most) Fail("the player has {} points", points);
}

const DriveCommand kOnline("online", "", GoOnline);
const DriveCommand kAddPoints("add points", "AMOUNT", AddPoints);
const DriveCommand kExpectPoints("expect points", "LEAST MOST", ExpectPoints);

}  // namespace
