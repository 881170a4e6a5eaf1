/*
 * Starts a search for a rival and a short random wait side by side, then moves to the versus
 * screen if the answer has come by the end of the wait. The answer travels through static fields,
 * one here and one on the versus screen.
 */
#include "arena/popups/PopUpFindMatch.h"

#include "arena/FirebaseMP.h"
#include "arena/screens/FormVSArena.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "menus/GUIManager2.h"
#include "menus/popups/PopUpLoading.h"

REGISTER_BEHAVIOUR(PopUpFindMatch);

namespace {

constexpr int kLeastWaitSeconds = 2, kMostWaitSeconds = 3;
constexpr int kExtraBlockSeconds = 2;
constexpr float kTimeOutSeconds = 10;

}  // namespace

void PopUpFindMatch::Describe(Fields& fields) {
    PopUpBase2::Describe(fields);
    REQUIRED_FIELDS(twnScale_fatherObj, twnAlpha_fatherObj, imageLoading);
}

void PopUpFindMatch::OnActivate() {
    // Cleared before the search starts, or the flag of an earlier search would let the check
    // accept its old rival.
    isCompleted = false;
    twnScale_fatherObj->Restart();
    twnAlpha_fatherObj->Restart();
    FirebaseMP::FindGame(FirebaseMP::selectedRankType).Then([](const Record<User>& rival) {
        isCompleted = true;
        FormVSArena::resultFindMatch = rival;
    });
    Run(CheckResult());
    After(kTimeOutSeconds, [this] { Close(); });
    Run(PopUpLoading::Rotate(imageLoading));
}

Routine PopUpFindMatch::CheckResult() {
    // The upper bound is exclusive, so this gives 2 or 3. The same number later sets the input
    // block, which is then 4 or 5 seconds.
    const int seconds = Random::Game().Int(kLeastWaitSeconds, kMostWaitSeconds + 1);
    co_await Wait::Seconds(static_cast<float>(seconds));
    if (!isCompleted || !isOpened) co_return;
    twnScale_fatherObj->PlayReverse();
    twnAlpha_fatherObj->PlayReverse();
    // An answer without a rival closes the popup at once instead of leaving it to the timeout.
    if (!FormVSArena::resultFindMatch) co_return Close();
    GUIManager2::instance()->BlockInputFor(static_cast<float>(seconds + kExtraBlockSeconds));
    ChangeForm(FormVSArena::instance());
}
