#pragma once

/// The holder of remote settings. No service is attached, so it only logs.
class BvRemoteConfig {
public:
    enum class FetchOutcome { Canceled, Failed, Completed };

    /// The holder that was initialised last; null when it is gone.
    static BvRemoteConfig* instance() { return instance_; }
    static inline BvRemoteConfig* instance_ = nullptr;
    bool isFirebaseInitialized = false;

    BvRemoteConfig() = default;
    BvRemoteConfig(const BvRemoteConfig&) = delete;
    BvRemoteConfig& operator=(const BvRemoteConfig&) = delete;
    ~BvRemoteConfig();

    void Initialize();
    static void DisplayData();
    static void FetchComplete(FetchOutcome outcome);
};
