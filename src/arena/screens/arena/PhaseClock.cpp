/*
 * Keeps the arena's stage up to date and shows the time left in each phase. A routine wakes every
 * second, rereads the stage once the first members are drawn, and rewrites the three phase lines
 * and the progress bar. The stage in rankStage is shared with the rest of the screen, which uses
 * it to allow or refuse items and team changes.
 */
#include "arena/Arena.h"
#include "arena/screens/FormArena.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kIdleAlpha = 0.3f;
/// How full the bar is in each phase.
constexpr std::array kPhaseFills{0.14f, 0.59f, 1.0f};
constexpr double kLadderClosingSeconds = 2;

// Prints only the hours within the day: a span of 1 day and 2 hours reads 2h, so longer spans need
// WithDays.
std::string WithoutDays(TimeSpan span) { return Format("{}h {}m {}s ", span.Hours(), span.Minutes(), span.Seconds()); }
std::string WithDays(TimeSpan span) { return Format("{}d {}", span.Days(), WithoutDays(span)); }

void ShowLine(Text& line, std::string text, bool isCurrent) {
    line.SetText(std::move(text));
    line.SetAlpha(isCurrent ? 1 : kIdleAlpha);
}

}  // namespace

void FormArena::ReloadStage() {
    const ArenaState before = std::exchange(rankStage, FirebaseMP::myArena->GetState());
    // The step from preparation to the running phase fetches the members at once.
    if (before == ArenaState::prep && rankStage == ArenaState::going) Match();
}

Routine FormArena::CountdownTime() {
    while (true) {
        co_await Wait::Seconds(1);
        // Skips the work but not the wait, so the loop goes on ticking and resumes when the screen
        // is open with a new stage.
        if (!isOpened || rankStage == ArenaState::end) continue;
        MarkOwnCard();
        if (!isFirst && FirebaseMP::myArena) {
            ReloadStage();
            ShowPhase();
        }
        CountdownDie();
    }
}

void FormArena::ResetPhaseLines() const {
    ShowLine(*txtPreparing, "准备: ", false);
    ShowLine(*txtOngoing, "进行中: ", false);
    ShowLine(*txtCaculating, "国际: ", false);
}

void FormArena::ShowPhase() const {
    const Arena& arena = *FirebaseMP::myArena;
    const DateTime now = FirebaseMP::GetServerTime();
    const bool isPrep = rankStage == ArenaState::prep, isSum = rankStage == ArenaState::sum;
    // Locks the ladder button for the last two seconds of the summing phase. Being set before the
    // return below, it is released again on the pass that finds the arena ended.
    buttonArenaRank->interactable = !isSum || (arena.endTime - now).TotalSeconds() > kLadderClosingSeconds;
    if (rankStage == ArenaState::end) return;

    const TimeSpan sumLength = TimeSpan::FromMinutes(ConfigManager::CONFIG_Arena["time"]["sum"].ToDouble());
    // The fills cover only the three phases before the end, so the return above also keeps this
    // index in range.
    imgStage->SetFill(At(kPhaseFills, static_cast<int>(rankStage)));
    ShowLine(*txtPreparing, "Preparing: " + (isPrep ? WithDays(arena.goingTime - now) : "0h 0m 0s"), isPrep);
    // Before the start this shows the phase's full length, from goingTime to sumTime; while it
    // runs, the time left; afterwards, zeros.
    ShowLine(*txtOngoing,
             "Ongoing: " + (isSum ? "0d 0h 0m 0s" : WithDays(arena.sumTime - (isPrep ? arena.goingTime : now))),
             !isPrep && !isSum);
    ShowLine(*txtCaculating, "Caculating: " + WithoutDays(isSum ? arena.endTime - now : sumLength), isSum);
}
