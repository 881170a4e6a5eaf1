#pragma once

#include "engine/core/Ref.h"

/// The holder of remote settings. No service is attached, so it only logs.
class BvRemoteConfig : public Tracked {
public:
    enum class FetchOutcome { Canceled, Failed, Completed };

    /// The holder that was initialised last; none when it is gone.
    static Ref<BvRemoteConfig> instance() { return instance_; }
    static inline Ref<BvRemoteConfig> instance_;
    bool isFirebaseInitialized = false;

    BvRemoteConfig() = default;

    void Initialize();
    static void DisplayData();
    static void FetchComplete(FetchOutcome outcome);
};
