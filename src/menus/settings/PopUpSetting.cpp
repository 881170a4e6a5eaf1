/*
 * Shows the stored sound and picture settings as switches, and applies and saves each change as it
 * is made. It also leads to the credits and starts the two training fights through `StartGame`.
 */
#include "menus/settings/PopUpSetting.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "match/GameManager.h"
#include "menus/GUIManager2.h"
#include "menus/settings/PopUpCredits.h"

REGISTER_BEHAVIOUR(PopUpSetting);

namespace {

constexpr Color kOnColor{0.5f, 1, 1, 1};
constexpr Color kOffColor{0.73f, 0.73f, 0.73f, 1};

// Both fights use the same map and empty teams; `currentIntroMapIndex` alone tells them apart.
void StartTraining(bool isWatching) {
    GUIManager2::instance()->StartGame(GameType::Training, "Training", false, {}, {},
                                       {.currentIntroMapIndex = isWatching ? 0 : -1});
}

}  // namespace

void PopUpSetting::Describe(Fields& fields) {
    PopUpBase2::Describe(fields);
    REQUIRED_FIELDS(tBGM, tSFX, tHD, checkbox, text);
    ACTIONS(OnToggleBGM, OnToggleSFX, OnToggleHD, OnClickToChangeText, OpenPopUpCredits, OpenPopUpTraining,
            OpenPopUpWatch);
}

void PopUpSetting::Open() {
    PopUpBase2::Open();
    // Set silently, so that showing the stored values does not run the toggle actions, which would
    // apply and store them again.
    tBGM->SetOnSilently(ConfigManager::SETTING_BGM());
    tSFX->SetOnSilently(ConfigManager::SETTING_SFX());
    tHD->SetOnSilently(ConfigManager::SETTING_HD());
    // The silent change reports nothing, so the words beside the switches are brought up to date
    // by hand.
    for (int index = 0; index < Count(checkbox); ++index) OnClickToChangeText(index);
}

void PopUpSetting::OnToggleBGM(bool isOn) {
    // The first call puts the choice into effect and the second stores it. `SETTING_BGM` without
    // an argument reads the value back, as `Open` does.
    ConfigManager::SetBGM(isOn);
    ConfigManager::SETTING_BGM(isOn);
}

void PopUpSetting::OnToggleSFX(bool isOn) {
    ConfigManager::SetSFX(isOn);
    ConfigManager::SETTING_SFX(isOn);
}

void PopUpSetting::OnToggleHD(bool isOn) {
    ConfigManager::SetHD(isOn);
    ConfigManager::SETTING_HD(isOn);
}

void PopUpSetting::OnClickToChangeText(int index) const {
    // The two lists come from the template and may differ in length; an index that either lacks is
    // ignored.
    if (!HasIndex(checkbox, index) || !HasIndex(text, index)) return;
    const bool isOn = At(checkbox, index)->IsOn();
    At(text, index)->SetText(isOn ? "On" : "Off");
    At(text, index)->color = isOn ? kOnColor : kOffColor;
}

void PopUpSetting::OpenPopUpCredits() { PopUpCredits::instance()->Open(); }

void PopUpSetting::OpenPopUpTraining() { StartTraining(false); }

void PopUpSetting::OpenPopUpWatch() { StartTraining(true); }
