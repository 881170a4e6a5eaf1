#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

class InputField;

/// Runs the boot scene once the data are loaded: records the launch, then moves on to the menus or, on the very first
/// launch, to the tutorial fight. It must start before `ConfigManager`, whose timers overwrite the last login.
class BufferManager : public Behaviour {
public:
    static Ref<BufferManager> instance() { return instance_; }
    static inline Ref<BufferManager> instance_;
    /// The boot scene has run.
    static inline bool loaded = false;
    /// The next scene is the match, not the menus.
    static inline bool toGame = false;
    /// Test builds report analytics too, with a prefix.
    static inline bool debugTracking = false;
    static inline bool useVersusCooldown = true;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void Init();
    /// The confirm button of the test server picker.
    void OnSelectServer();

private:
    void ApplyDevelopmentSwitches() const;

    bool _debugTracking = false;
    Ref<SceneObject> testContainer;
    Ref<InputField> ifServerId;

    // These act in the development environment only.
    bool isDailyRefresh = false;
    bool skipAPTut = false;
    bool skipGUITut = false;
    bool isReset = false;
    bool _useVersusCooldown = true;
    std::string startHeroId;
};
