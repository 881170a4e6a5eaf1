#pragma once

#include <vector>

#include "data/Utils.h"
#include "menus/FormBase2.h"

class Animator;
class AttachTransform;
class Button;
class CardCube;
class ChapterScrollControl;
class FactoryObject;
class Image;
class Sprite;
class Text;
class Tween;

/// The star systems, a page each. It pays a finished system's rewards once, and carries the daily scan.
class FormChapter : public FormBase2 {
public:
    static Ref<FormChapter> instance() { return Utils::Instance<FormChapter>(); }

    static inline int idChapterSelect = 0;
    Ref<Animator> animScan;

    static bool IsUnlocked(int system);
    void Describe(Fields& fields) override;
    void OnActivate() override;
    /// The first tap turns to a page, and the second opens its system.
    void ClickToChapter(int idSelect);
    void OpenChapter();
    void ChangeSelectChapter() const;

    static int scanDiamondCost();
    void OnClickScan() const;
    /// The end of the scan's clip.
    static void OnFinishScan();
    static void OnClickScanLock();
    void OnClickRefreshScan() const;
    void UpdateScan() const;

private:
    static void GrantCompletionRewards();
    Routine RefreshScanEverySecond();
    void RefreshScannedLoc() const;

    Ref<FactoryObject> listChapter;
    Ref<ChapterScrollControl> chapterScrollControl;
    Ref<Text> textGoldDaily, textDiamondDaily, textNameChapterSelect, textChapterSelect;
    std::vector<Ref<CardCube>> listRewards;
    Ref<Button> buttonContinue, btnScan;
    /// Zooms into the system as it opens.
    Ref<Tween> chapterObj;
    Ref<SceneObject> scanLock, btnRefreshScan;
    Ref<Text> txtBtnScan, txtBtnScanTitle, txtScanTimes, txtBtnRefreshScan;
    Ref<Image> iconScan;
    Ref<Sprite> spriteScanOn, spriteScanOff;
    /// Where the countdown stands under the title, and alone once the wait is an hour or more.
    Vec2 timeTextPos_normal{0}, timeTextPos_daily{0};
    Ref<AttachTransform> rtScannedMarker;
};
