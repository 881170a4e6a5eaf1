/*
 * Keeps the BGM, SFX and HD switches in the store and applies them to the mixer, render height and
 * frame rate. The SETTING_ overloads only read or store a switch, while SetBGM, SetSFX and SetHD
 * apply one without storing it, so a lasting change needs both.
 */
#include "data/ConfigManager.h"
#include "engine/audio/Mixer.h"
#include "host/Host.h"

namespace {

constexpr int kFrameRate = 50;
constexpr int kLockedFrameRate = 35;
constexpr int kLowDefinitionLines = 720;

float Decibels(bool isOn) { return isOn ? 0 : Mixer::kSilentDecibels; }

void ApplyDefinition(bool isHigh) {
    // On a display 1080 lines high, the cap is 1080 when high and 720 otherwise.
    ConfigManager::maxScreenHeight = isHigh ? Host::Current().DisplayHeight() : kLowDefinitionLines;
    Host::Current().SetRenderHeightCap(ConfigManager::maxScreenHeight);
    ConfigManager::SETTING_Distortion = isHigh;
}

}  // namespace

// The first read stores 1, so the switch starts on; any number but 1 reads as off.
bool ConfigManager::SETTING_BGM() { return GetStoreIntOrCreate("BGM", 1) == 1; }

bool ConfigManager::SETTING_SFX() { return GetStoreIntOrCreate("SFX", 1) == 1; }

bool ConfigManager::SETTING_HD() { return GetStoreIntOrCreate("HD", 1) == 1; }

void ConfigManager::SETTING_BGM(bool isOn) { SetStoreInt("BGM", isOn, true); }

void ConfigManager::SETTING_SFX(bool isOn) { SetStoreInt("SFX", isOn, true); }

void ConfigManager::SETTING_HD(bool isOn) { SetStoreInt("HD", isOn, true); }

void ConfigManager::SetBGM(bool isOn) { Mixer::SetVolume("BGM_Volume", Decibels(isOn)); }

void ConfigManager::SetSFX(bool isOn) { Mixer::SetVolume("SFX_Volume", Decibels(isOn)); }

void ConfigManager::SetHD(bool isOn) {
    ApplyDefinition(isOn);
    SaveGame();
}

void ConfigManager::RefreshSettings() {
    SetBGM(SETTING_BGM());
    SetSFX(SETTING_SFX());
}

void ConfigManager::ApplySettings() {
    ApplyDefinition(SETTING_HD());
    if (!isOnEditor) Host::Current().SetFrameRate(SETTING_Lockfps ? kLockedFrameRate : kFrameRate);
}
