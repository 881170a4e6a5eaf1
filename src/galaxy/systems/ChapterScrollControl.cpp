/*
 * Ties the page pager to the selected chapter. The first frame after activation builds the dots
 * and jumps to the furthest system; later frames look for a page turn and pass it to `Select`.
 */
#include "galaxy/systems/ChapterScrollControl.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "galaxy/systems/FormChapter.h"
#include "menus/FactoryObject.h"
#include "menus/helpers/ScrollSnapRect.h"

REGISTER_BEHAVIOUR(ChapterScrollControl);

namespace {
constexpr Color kDotOn = Color::FromHex(0xffd24d), kDotOff = Color::FromHex(0x5a549c);
}

void ChapterScrollControl::Describe(Fields& fields) { REQUIRED_FIELDS(factoryDot, scrollSnapRect); }

void ChapterScrollControl::OnFrame() {
    const bool isOpening = std::exchange(isFirst, false);
    if (isOpening) {
        factoryDot->CreateObj(ConfigManager::CONFIG_GALAXY.Count());
        scrollSnapRect->RefreshPageCount();
        scrollSnapRect->SetPage(ConfigManager::GetFurthestSystem());
    }
    // Opening forces a selection even on an unchanged page. `FormChapter::OnActivate` resets the
    // shared selection to 0, while `indexPast` may still hold, say, 3 from the last visit.
    if (isOpening || scrollSnapRect->selectedIndex() != indexPast) Select(scrollSnapRect->selectedIndex());
}

void ChapterScrollControl::ChangeChapter(int index, float time) {
    scrollSnapRect->LerpToPage(index, time);
    Select(scrollSnapRect->selectedIndex());
}

void ChapterScrollControl::Select(int index) {
    // Both must be set before `ChangeSelectChapter`, which reads the shared selection.
    FormChapter::idChapterSelect = indexPast = index;
    for (int dot = 0; dot < Count(factoryDot->listComponents); ++dot)
        At(factoryDot->listComponents, dot)->Get<Image>()->color = dot == index ? kDotOn : kDotOff;
    FormChapter::instance()->ChangeSelectChapter();
}
