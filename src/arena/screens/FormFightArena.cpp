/*
 * Runs the lobby where the player picks the solo or the team arena. On opening it places the two
 * cards for the screen's shape, locks the team arena if heroes are lacking, and starts two
 * routines: one clears the chosen rank type and draws the cards, the other redraws them every
 * minute. Picking an arena selects its type, changes the screen and refreshes the rank.
 */
#include "arena/screens/FormFightArena.h"

#include "arena/FirebaseMP.h"
#include "arena/User.h"
#include "arena/cards/ShapeFit.h"
#include "arena/screens/FormArena.h"
#include "data/AnalyticManager.h"
#include "data/helpers/SceneHelpers.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "menus/GUIManager2.h"
#include "menus/cards/CardRank.h"
#include "menus/popups/PopUpLoading.h"
#include "menus/tutorial/TutorialManagerGUI.h"

REGISTER_BEHAVIOUR(FormFightArena);

namespace {

constexpr float kWideShape = 0.72f;
constexpr float kSoloCardX = -336, kTeamCardX = 332;
constexpr float kSettleSeconds = 0.2f;
constexpr float kRedrawSeconds = 60;

}  // namespace

void FormFightArena::Describe(Fields& fields) {
    FormBase2::Describe(fields);
    REQUIRED_FIELDS(soloRankExpire, teamRankExpire, listTweenAlpha, listTweenPosition, lockArenaTeam);
    ACTIONS(OpenFormArena);
}

void FormFightArena::OnActivate() {
    AnalyticManager::SetScreen(ScreenName::Arena);
    // Wider shapes set the cards side by side: 0.8 gives -336 and 332, while 0.72 or less centres
    // both.
    SetLocalX(soloRankExpire->Object(), ShapeFit::kShape > kWideShape ? kSoloCardX : 0);
    SetLocalX(teamRankExpire->Object(), ShapeFit::kShape > kWideShape ? kTeamCardX : 0);
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::OpenScreenArena);
    GUIManager2::instance()->SetInputBlock(false);
    Utils::PlayTweens(listTweenAlpha, true, true, false);
    Utils::PlayTweens(listTweenPosition, true, true, false);
    // Two unlocked heroes keep the team arena locked; the third opens it.
    const bool lacksTeam = Count(FormArena::Roster()) < FormArena::kTeamSize;
    lockArenaTeam->SetActive(lacksTeam);
    if (lacksTeam) teamRankExpire->SetActive(false);
    Run(ClearRank());
    Run(ShowRankExpire());
}

Routine FormFightArena::ClearRank() {
    // Input is blocked for as long as the wait, so that no arena is picked just before the
    // clearing below wipes the choice.
    GUIManager2::instance()->BlockInputFor(kSettleSeconds);
    co_await Wait::Seconds(kSettleSeconds);
    // The return from a fight passes straight through the lobby, which is still fading by now.
    if (!isOpened) co_return;
    FirebaseMP::ClearRankType();
    ShowCards();
}

Routine FormFightArena::ShowRankExpire() {
    while (true) {
        // Waits before drawing, since the other routine makes the first draw.
        co_await Wait::Seconds(kRedrawSeconds);
        ShowCards();
    }
}

void FormFightArena::ShowCards() const {
    // The solo stats are tested for both modes, so the team stats must be set whenever they are.
    if (!FirebaseMP::myUser || !FirebaseMP::myUser->soloStats) return;
    GUIManager2::ShowRankExpire(*FirebaseMP::myUser->soloStats, soloRankExpire);
    GUIManager2::ShowRankExpire(*FirebaseMP::myUser->teamStats, teamRankExpire);
}

void FormFightArena::OpenFormArena(int rType) {
    // Selected first, because the new screen and the refresh below both depend on the type.
    FirebaseMP::SelectRankType(Utils::GetEnumValueByIndex<ArenaRankType>(rType));
    PopUpLoading::instance()->SetActive(true);
    const Ref<FormArena> screen = FormArena::instance();
    ChangeForm(screen);
    // The answer is tied to the new screen, not to the lobby being left. Members are fetched only
    // if no season result was shown.
    FirebaseMP::RefreshRank(FirebaseMP::selectedRankType).Then(screen, [screen](bool hasShownResult) {
        if (!hasShownResult) screen->Match();
    });
}
