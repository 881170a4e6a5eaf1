/*
 * Drives the scanner on the star-system screen: its button, countdown, paid refresh and the marker
 * on the last find. A click only plays the clip; its end opens `PopUpScan`, which makes the scan.
 * `UpdateScan` redraws everything from the save and runs every second as well as after each action
 * that changes the state.
 */
#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "data/ExtensionMethods.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "galaxy/PlanetAddress.h"
#include "galaxy/systems/FormChapter.h"
#include "galaxy/systems/PopUpScan.h"
#include "match/utility/AttachTransform.h"
#include "menus/FactoryObject.h"
#include "menus/TopBar.h"
#include "menus/popups/PopUpWarning.h"
#include "store/PopUpStore.h"

namespace {
int ScansToday() { return ConfigManager::DATA_GAMESAVE["TX_scansToday"].ToInt(); }

std::string CooldownText(TimeSpan left) {
    if (left.ticks <= 0) return "准备";
    // Hours appear only when there are some: 3725 seconds read "01:02:05", 125 seconds "02:05".
    const std::string hours = left.Hours() >= 1 ? Format("{:02}:", left.Hours()) : "";
    return Format("{}{:02}:{:02}", hours, left.Minutes(), left.Seconds());
}
}  // namespace

// The price grows with the scans made today: a base of 10 and a step of 5 give 25 after three
// scans.
int FormChapter::scanDiamondCost() { return ConfigManager::scanCostBase + ConfigManager::scanCostIncr * ScansToday(); }

Routine FormChapter::RefreshScanEverySecond() {
    for (;;) {
        // Updates before the first wait, so the screen is right from the start.
        UpdateScan();
        co_await Wait::Seconds(1);
    }
}

void FormChapter::UpdateScan() const {
    const bool isUnlocked = ConfigManager::isScanUnlocked();
    const TimeSpan left = ConfigManager::GetTXScanCooldown();
    const bool isCooling = left.ticks > 0;
    const int scansLeft = ConfigManager::scansPerDay - ScansToday();
    scanLock->SetActive(!isUnlocked);
    // This button and the paid refresh exclude each other: with scans left, the cooldown decides
    // which is offered. With none left both are off, so diamonds cannot buy a scan beyond the
    // daily allowance.
    btnScan->interactable = isUnlocked && !isCooling && scansLeft > 0;
    btnRefreshScan->SetActive(isUnlocked && isCooling && scansLeft > 0);
    txtBtnRefreshScan->SetText(ToText(scanDiamondCost()));
    // A locked scanner's button keeps its words to itself, so that the lock over it reads alone.
    txtBtnScan->SetText(isUnlocked ? CooldownText(left) : "");
    const bool isLongWait = left.Hours() >= 1;
    txtBtnScanTitle->SetActive(isUnlocked && !isLongWait);
    txtBtnScan->Get<UiRect>()->SetAnchoredPosition(isLongWait ? timeTextPos_daily : timeTextPos_normal);
    // Reads the button state set above, so it has to stay after it.
    iconScan->SetSprite(btnScan->interactable ? spriteScanOn : spriteScanOff);
    txtScanTimes->SetText(Format("{}/{}", scansLeft, ConfigManager::scansPerDay));
    RefreshScannedLoc();

    const Ref<PopUpScan> popUpScan = PopUpScan::instance();
    popUpScan->txtTimeRemaining->SetText(ToStringHHMMSS(left, true));
    // Once the cooldown has run out a new scan is possible, so a popup still showing the old find
    // is closed.
    if (!isCooling && popUpScan->isOpened) popUpScan->Close();
}

void FormChapter::RefreshScannedLoc() const {
    const std::optional<PlanetAddress> anomaly = PlanetAddress::OfAnomaly();
    rtScannedMarker->SetActive(anomaly.has_value());
    // The marker is already hidden here, and there is no system to point it at.
    if (!anomaly) return;
    rtScannedMarker->target = At(listChapter->listComponents, anomaly->system);
    rtScannedMarker->SyncPos(0);
}

void FormChapter::OnClickScan() const {
    const Ref<TweenAlpha> fadeOut = PopUpScan::instance()->twnApha_scanFadeOut;
    // A fade left from the last closing is rewound and stopped, so that it cannot dim the new
    // clip.
    fadeOut->ResetToBeginning();
    fadeOut->Stop();
    animScan->SetActive(true);
    animScan->Restart("Scan");
    // Replaces the old location before `UpdateScan`, so the marker leaves the last find while the
    // clip runs. The scan count and cooldown change only when the popup opens.
    ConfigManager::DATA_GAMESAVE.Set("TX_location", "0_0");
    UpdateScan();
}

void FormChapter::OnFinishScan() { PopUpScan::instance()->Open(); }

void FormChapter::OnClickScanLock() { PopUpWarning::instance()->Show("锁", "降落在地球上 \"火人 II\" 解锁异常。"); }

void FormChapter::OnClickRefreshScan() const {
    // Too few diamonds lead to the store and nothing is charged; an exact amount is enough.
    if (ConfigManager::GetCurrency(CurrencyType::diamond) < scanDiamondCost()) return PopUpStore::AskForDiamonds();
    ConfigManager::AddCurrency(CurrencyType::diamond, static_cast<float>(-scanDiamondCost()), false,
                               ItemSource::ScanRefresh);
    // Renewed only after the payment. The update below then draws the button from the new state.
    ConfigManager::RenewScan();
    TopBar::instance()->RefreshResource();
    UpdateScan();
    AnalyticManager::ReportEventParam("Scan_Refresh", {"ScansDoneToday", ToText(ScansToday())});
}
