#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

class ProgressBar;
class Text;
class Tween;
class UiGroup;

/// The overlay that covers every change of scene. It shows a tip, stays up for a minimum time and fades out. It lives
/// as long as the app, and also carries the switch that marks a test build.
class SceneLoadingBar : public Behaviour {
public:
    static Ref<SceneLoadingBar> instance() { return instance_; }
    static inline Ref<SceneLoadingBar> instance_;
    /// Falls as the fade-out begins.
    static inline bool isShown = false;
    /// Active in a test build.
    Ref<SceneObject> testBuild;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

    /// Hiding waits until the overlay has been up for `minLoadTime`; below 0 means the tables' value.
    static void Show(bool show, float minLoadTime = -1);
    /// Says why the game cannot start, and stays up.
    static void ShowFailure(const std::string& reason);
    static bool IsTestBuild() { return instance() && instance()->testBuild && instance()->testBuild->IsActiveSelf(); }
    void OnFinishFadeOut();

private:
    void Uncover();
    void ComeUp();
    void RequestHide(float minLoadTime);
    void ShowTip();

    Ref<SceneObject> logo;
    Ref<SceneObject> loadingPanel;
    Ref<SceneObject> failurePanel;
    Ref<Text> txtFailure;
    Ref<Text> txtTip;
    Ref<Tween> twnAlpha_tip;
    Ref<ProgressBar> progressBar;
    Ref<UiGroup> cg;
    Ref<Tween> twnAlpha;

    /// Game time since the overlay last came up.
    float currentLoadTime = -1;
    float curMinLoadTime = 0;
    bool isQueuedHide = false;
    /// Those not yet shown in this cycle.
    std::vector<std::string> tips;
};
