/*
 * Runs the star-system screen: it fills the pages, pays out completed systems and leads into the
 * chosen one. `idChapterSelect` is the shared selection: the pager writes it,
 * `ChangeSelectChapter` redraws the details from it, and `OpenChapter` carries it over to the
 * planet screen. The scan on the same screen is refreshed by a routine started on activation.
 */
#include "galaxy/systems/FormChapter.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "galaxy/planets/FormPlanet.h"
#include "galaxy/systems/Chapter.h"
#include "galaxy/systems/ChapterScrollControl.h"
#include "match/audio/AudioManager.h"
#include "match/utility/AttachTransform.h"
#include "menus/FactoryObject.h"
#include "menus/TopBar.h"
#include "menus/cards/CardCube.h"
#include "menus/popups/PopUpCongratulation.h"

REGISTER_BEHAVIOUR(FormChapter);

namespace {
constexpr float kGlideRate = 3, kOpeningSeconds = 0.2f;
}

bool FormChapter::IsUnlocked(int system) {
    return ConfigManager::DATA_GAMESAVE["galaxy"][system]["isUnlocked"].ToBool();
}

void FormChapter::Describe(Fields& fields) {
    FormBase2::Describe(fields);
    REQUIRED_FIELDS(listChapter, chapterScrollControl, textGoldDaily, textDiamondDaily, textNameChapterSelect,
                    textChapterSelect, listRewards, buttonContinue, chapterObj);
    REQUIRED_FIELDS(animScan, btnScan, scanLock, btnRefreshScan, txtBtnScan, txtBtnScanTitle, txtScanTimes,
                    txtBtnRefreshScan, rtScannedMarker, iconScan, spriteScanOn, spriteScanOff, timeTextPos_normal,
                    timeTextPos_daily);
    ACTIONS(OpenChapter, OnClickScan, OnFinishScan, OnClickScanLock, OnClickRefreshScan);
}

void FormChapter::OnActivate() {
    // A starting value only; the pager selects the furthest system on its first frame.
    idChapterSelect = 0;
    textGoldDaily->SetText(ToText(RoundToInt(ConfigManager::GetDailyGold())));
    textDiamondDaily->SetText(ToText(RoundToInt(ConfigManager::GetDailyDiamond())));
    const int systems = ConfigManager::CONFIG_GALAXY.Count();
    // The pages must exist before the loop below can fill them, and page and system share one
    // index.
    listChapter->CreateObj(systems);
    for (int system = 0; system < systems; ++system)
        At(listChapter->listComponents, system)->Get<Chapter>()->Show(system);
    chapterObj->ResetToBeginning();
    animScan->SetActive(false);
    GrantCompletionRewards();
    Run(RefreshScanEverySecond());
}

// Goes through the systems on activation and pays those that are complete and not yet claimed.
// What was paid is gathered into one list, so several systems finished together share one popup.
// An item paid by two systems is listed twice.
void FormChapter::GrantCompletionRewards() {
    std::vector<std::pair<std::string, int>> granted;
    for (int system = 0; system < ConfigManager::CONFIG_GALAXY.Count(); ++system) {
        const Json saved = ConfigManager::DATA_GAMESAVE["galaxy"][system];
        // A locked system has progress 0 and is skipped here too. A save without the claim flag
        // counts as unclaimed.
        if (Chapter::Progress(system) < 1 || saved.Get("isClaimed", false).ToBool()) continue;
        ConfigManager::SaveOnceAfter([&] {
            for (const auto& [id, quantity] :
                 ConfigManager::JsonItemListToDict(ConfigManager::CONFIG_GALAXY[system]["complete"])) {
                // The flag is set in the same `SaveOnceAfter` block as the items, so that payment
                // and claim belong to one save. Without it the rewards would be paid again at the
                // next activation.
                saved.Set("isClaimed", true);
                ConfigManager::AddItemToInventory(id, quantity, "", true,
                                                  Contains(id, "heroFrag") ? ItemSource::GalaxyAP : ItemSource::Cube);
                granted.emplace_back(id, quantity);
            }
        });
    }
    if (granted.empty()) return;
    PopUpCongratulation::instance()->Show(granted);
    TopBar::instance()->RefreshResource();
}

void FormChapter::ClickToChapter(int idSelect) {
    // With page 2 selected, a tap on page 3 only turns to it. Turning updates the selection, so
    // another tap on page 3 gets past this line.
    if (idSelect != idChapterSelect) return chapterScrollControl->ChangeChapter(idSelect, kGlideRate);
    if (!IsUnlocked(idSelect)) return AudioManager::OnError();
    OpenChapter();
}

// Does not test the lock itself. `ClickToChapter` tests it before calling, and
// `ChangeSelectChapter` disables `buttonContinue` for a locked system.
void FormChapter::OpenChapter() {
    chapterObj->Restart();
    AudioManager::OnOpenGate();
    // The system is fixed now, because the pages can still be turned during the zoom.
    After(kOpeningSeconds, [system = idChapterSelect] {
        idChapterSelect = system;
        ChangeForm(FormPlanet::instance());
    });
}

void FormChapter::ChangeSelectChapter() const {
    const Json rewards = ConfigManager::CONFIG_GALAXY[idChapterSelect]["complete"];
    // The number of tiles is fixed. With three tiles and two rewards the third is hidden, and
    // rewards beyond the last tile are not shown.
    for (int i = 0; i < Count(listRewards); ++i) {
        CardCube& tile = *At(listRewards, i);
        tile.SetActive(i < rewards.Count());
        // Leaves before the reward is read, since there is none at this index.
        if (i >= rewards.Count()) continue;
        tile.imageCube->LoadSprite(Format("{}{}", ConfigManager::iconPath_item, rewards.GetKeyByIndex(i)));
        tile.amount->SetText("+" + rewards[i].ToString());
    }
    textNameChapterSelect->SetText(
        Format("章{}: {}", idChapterSelect + 1, ConfigManager::GetStarIdByIndex(idChapterSelect)));
    textChapterSelect->SetText(Format("章 {}", idChapterSelect + 1));
    buttonContinue->interactable = IsUnlocked(idChapterSelect);
}
