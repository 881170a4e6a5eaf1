/*
 * Logs the stages of fetching remote settings; only Initialize changes any state, and the other
 * two methods need no object.
 */
#include "data/BvRemoteConfig.h"

#include "data/DebugManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

void BvRemoteConfig::Initialize() {
    // The flag belongs to the object: a repeated call does nothing, but another object's first
    // call takes over instance_.
    if (isFirebaseInitialized) return;
    instance_ = this;
    DebugManager::Log("RemoteConfig configured and ready!");
    isFirebaseInitialized = true;
}

void BvRemoteConfig::DisplayData() {
    DebugManager::Log("Current RemoteConfig Data: ------------------------- " + Clock::LocalNow().ToString());
}

void BvRemoteConfig::FetchComplete(FetchOutcome outcome) {
    switch (outcome) {
        case FetchOutcome::Canceled: return Log::Info("Fetch canceled.");
        case FetchOutcome::Failed: return Log::Info("Fetch encountered an error.");
        case FetchOutcome::Completed: return Log::Info("Fetch completed successfully!");
    }
}
