#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

class PopUpMisc;
class Slider;
class Tween;
class UiGroup;

/// The overlay of a paused match: its panel, the questions before quitting or skipping a tutorial, and the way back to
/// the menus. The match manager shows and hides it.
class IngameGUIManager : public Behaviour {
public:
    static Ref<IngameGUIManager> instance();

    Ref<SceneObject> btnMainMenu, btnSkipTut, btnNextWatch, inputBlocker;
    Ref<Slider> sliderAnalogRightGap;
    Ref<PopUpMisc> popUpMisc;
    bool isMenuShown = true;
    bool isInputBlocked = false;
    /// The match is being left.
    bool isQuitting = false;

    void Describe(Fields& fields) override;
    void OnDeactivate() override;

    void ShowPauseMenu(bool isShown);
    void OnFinished_twnAlpha_pauseMenu();
    void OnHideMenuComplete();
    void OnClickResume();
    void OnClickQuit();
    void OnQuitConfirm(bool answer);
    void OnClickSkipTut();
    void OnAnswerSkipTut(bool answer);
    void OnClickNextWatch();
    void OnSliderAnalogRightGapChange(float value);
    void SetInputBlock(bool blocked);
    /// In game seconds, so it does nothing while time stands still.
    void BlockInputFor(float blockTime);
    /// Saves, and leaves the match for the menus.
    void Quit();

    void OnClickDebugUnlockHeroes();
    void OnClickDebugUnlockStarSystems();
    void OnClickDebugUnlockHeroSlots();
    void OnClickDebugSetHeroesMaxLevel();
    void OnClickDebugAddHeroesExp();
    void OnClickDebugAddResources();
    void OnClickDebugResetAll();
    void OnClickDebugWatch();
    void OnClickDebugAddExp();
    void OnClickDebugResetCD();
    void OnClickDebugGodLike();

private:
    void ShowPanel(bool isShown);

    Ref<UiGroup> cgAll, cg_pauseMenu;
    std::vector<Ref<Tween>> twnUIShowPauseMenu;
    Ref<Tween> twnAlpha_pauseMenu;
};
