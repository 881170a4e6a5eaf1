#pragma once

#include "engine/scene/Behaviour.h"

/// The persistent holder of the review-build flag. In a test build its Q key wipes the store.
class AppManager : public Behaviour {
public:
    static Ref<AppManager> instance() { return instance_; }
    static inline Ref<AppManager> instance_;
    /// A review build sends nothing through the bridge.
    bool isShenHeBao = false;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;
};
