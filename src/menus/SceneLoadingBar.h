#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

class Group;
class Text;
class Tween;

/// The overlay that covers every change of scene. It shows a tip, stays up for a minimum time and fades out. It lives
/// as long as the app, and also carries the switch that marks a test build.
class SceneLoadingBar : public Behaviour {
public:
    static inline Ref<SceneLoadingBar> instance;
    /// Falls as the fade-out begins.
    static inline bool isShown = false;
    /// Active in a test build.
    Ref<SceneObject> testBuild;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

    /// Hiding waits until the overlay has been up for `minLoadTime`; below 0 means the tables' value.
    static void Show(bool show, float minLoadTime = -1);
    static bool IsTestBuild() { return instance && instance->testBuild && instance->testBuild->IsActiveSelf(); }
};
