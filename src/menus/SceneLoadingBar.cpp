#include "menus/SceneLoadingBar.h"

#include "data/ConfigManager.h"
#include "data/ExtensionMethods.h"
#include "data/helpers/Persistent.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/render/Display.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "menus/ProgressBar.h"

REGISTER_BEHAVIOUR(SceneLoadingBar);

namespace {

/// Over the minimum time.
constexpr float kLogoGrowth = 0.05f;
/// No load says how far it is, so the bar runs towards full ever more slowly; this much time takes it half way.
constexpr float kHalfFullSeconds = 0.2f;

}  // namespace

void SceneLoadingBar::Describe(Fields& fields) {
    REQUIRED_FIELDS(testBuild, logo, loadingPanel, failurePanel, txtFailure, txtTip, twnAlpha_tip, progressBar, cg,
                    twnAlpha);
    ACTIONS(OnFinishFadeOut);
}

void SceneLoadingBar::OnCreate() {
    ReplaceInstance(instance_, this);
    isShown = false;
}

void SceneLoadingBar::OnFrame() {
    currentLoadTime += Time::Delta();
    if (curMinLoadTime > 0) logo->SetLocalScale(Vec3(1 + currentLoadTime * kLogoGrowth / curMinLoadTime));
    if (isShown) progressBar->SetProgress(1 - std::exp2(-currentLoadTime / kHalfFullSeconds));
    if (isQueuedHide) Show(false);
}

void SceneLoadingBar::Show(bool show, float minLoadTime) {
    if (!instance()) return;
    if (show) return instance()->ComeUp();
    // Why the game cannot start stays in view.
    if (instance()->failurePanel->IsActiveSelf()) return;
    instance()->RequestHide(minLoadTime < 0 ? ConfigManager::minLoadTime : minLoadTime);
}

void SceneLoadingBar::ShowFailure(const std::string& reason) {
    if (!instance()) return;
    instance()->Uncover();
    instance()->loadingPanel->SetActive(false);
    instance()->failurePanel->SetActive(true);
    instance()->txtFailure->SetText(reason);
}

void SceneLoadingBar::Uncover() {
    SetActive(true);
    // A fade-out that is still running would uncover the next load.
    twnAlpha->Stop();
    cg->alpha = 1;
}

void SceneLoadingBar::ComeUp() {
    Uncover();
    if (!isShown) {
        ShowTip();
        logo->SetLocalScale(Vec3(1));
        progressBar->SetProgress(0);
    }
    isShown = true;
    isQueuedHide = false;
}

void SceneLoadingBar::RequestHide(float minLoadTime) {
    curMinLoadTime = minLoadTime;
    isQueuedHide = currentLoadTime < minLoadTime;
    if (isQueuedHide) return;
    progressBar->SetProgress(1);
    PlayFromStart(twnAlpha);
    isShown = false;
    // What the bar uncovers comes in whole.
    Display::WaitForPictures(twnAlpha->duration);
}

void SceneLoadingBar::ShowTip() {
    if (tips.empty()) tips = ToArrayString(ConfigManager::CONFIG_Tips["content"]);
    const int index = Random::Cosmetic().Int(0, Count(tips));
    txtTip->SetText("[TIP] " + At(tips, index));
    RemoveAt(tips, index);
    PlayFromStart(twnAlpha_tip);
    currentLoadTime = 0;
}

void SceneLoadingBar::OnFinishFadeOut() {
    if (cg->alpha > 0) return;
    SetActive(false);
    // The launch benchmark takes this line as the moment the player can use the scene.
    Log::Info(Format("The scene {} takes input.", Scenes::CurrentName()));
}
