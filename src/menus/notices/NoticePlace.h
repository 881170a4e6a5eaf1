#pragma once

#include "menus/GUIManager2.h"
#include "menus/tutorial/TutorialManagerGUI.h"

/// The experience and corner notices show in one place, in the middle of the top bar, and take turns there.
namespace NoticePlace {

/// Something else needs the place: an open popup, whose heading a notice would cover, or a running lesson, whose step
/// is read first and whose box may stand there.
inline bool IsTaken() { return GUIManager2::IsAnyPopUpOpen() || TutorialManagerGUI::IsStepRunning(); }

}  // namespace NoticePlace
