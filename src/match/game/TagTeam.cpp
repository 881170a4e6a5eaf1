/*
 * Runs the benches of a tag team match: who may come in, the exchange itself, the delay before the
 * next one and the bench display. A switch passes through CanSwitch, then SwapFighters, then a
 * refresh that works out the bench again from the selected index. Two kinds of number are in play:
 * a team index names a member, while a bench slot, 0 or 1, names a place beside the active
 * fighter, and the switchIndexes arrays turn the second into the first. Only the first side has
 * buttons to keep up to date.
 */
#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "fighter/BaseCharacter.h"
#include "fighter/controls/AnalogControlV2Right.h"
#include "fighter/controls/CharController.h"
#include "match/GameManager.h"
#include "match/camera/CameraFollow.h"
#include "match/hud/CharHud.h"
#include "menus/ProgressBar.h"

namespace {

using Team = GameManager::Team;
using BenchSlots = std::array<int, 2>;

constexpr int kBenchSlots = 2;
constexpr int kMinIdleFrames = 2;
constexpr float kWoundedShare = 0.5f;

// Gives the two team indexes other than the active one, in rising order: 0 gives {1, 2}, 1 gives
// {0, 2} and 2 gives {0, 1}.
BenchSlots BenchAround(int active) { return {active == 0 ? 1 : 0, active == 2 ? 1 : 2}; }

/// None when the team is too small to fill that slot.
Ref<BaseCharacter> Benched(const Team& team, const BenchSlots& slots, int slot) {
    // Slot 1 needs a third member. In a team of two with member 1 active the slots are {0, 2}, and
    // this test keeps index 2 from being looked up.
    return Count(team) > slot + 1 ? At(team, At(slots, slot)) : nullptr;
}

int CountAlive(const Team& team) {
    return CountIf(team, [](const Ref<BaseCharacter>& member) { return !member->isDead; });
}

// Returns a bench slot, not a team index, or -1 when nobody on the bench is alive. Look the slot
// up in the switchIndexes array before passing it to a switch.
int FirstLivingSlot(const Team& team, const BenchSlots& slots) {
    for (int slot = 0; slot < kBenchSlots; ++slot) {
        if (const Ref<BaseCharacter> member = Benched(team, slots, slot); member && !member->isDead) return slot;
    }
    return -1;
}

void ColourMarks(const CharHud& hud, const Team& team, const BenchSlots& slots) {
    for (int slot = 0; slot < kBenchSlots; ++slot) {
        const Ref<BaseCharacter> member = Benched(team, slots, slot);
        if (!member) continue;
        // Death is tested first, so a dead member is red whatever its health share; exactly half
        // health already counts as wounded.
        At(hud.lives, slot)->color = member->isDead ? kRed : member->HealthShare() <= kWoundedShare ? kYellow : kWhite;
    }
}

void ShowSwitchDelay(ProgressBar& bar, const BaseCharacter& member, float seconds) {
    // A dead member's bar stays full whatever the delay. For a living one, 2 seconds left of a
    // delay of 8 show as 0.25.
    bar.SetProgress(member.isDead ? 1 : seconds / ConfigManager::switchDelay);
    if (member.isDead) bar.txtCount->SetText("DEAD");
}

}  // namespace

// Outside tag matches the side is a list of one, so callers can count and search it in the same
// way. The list is a copy: changing it does not change the team.
GameManager::Team GameManager::Side(int team) const {
    if (setUp.isTagTeam) return team == 0 ? tagTeam0Chars : tagTeam1Chars;
    return {team == 0 ? char0 : char1};
}

bool GameManager::PlayerTagTeamHas(const std::string& hId) {
    const MatchSetUp& setUp = SetUp();
    return setUp.isTagTeam &&
           std::ranges::any_of(setUp.tagTeam0HeroStats, [&](const auto& stats) { return stats->heroId == hId; });
}

int GameManager::GetTeam0Alives() const { return CountAlive(Side(0)); }

int GameManager::GetTeam1Alives() const { return CountAlive(Side(1)); }

int GameManager::GetTeam0FirstAvailSwitch() const { return FirstLivingSlot(tagTeam0Chars, team0switchIndexes); }

int GameManager::GetTeam1FirstAvailSwitch() const { return FirstLivingSlot(tagTeam1Chars, team1switchIndexes); }

void GameManager::PrepareBench() {
    for (int slot = 0; slot < kBenchSlots; ++slot) {
        // The marks go by the set-up's hero list, not by the fighters, so this does not need the
        // teams to be filled.
        At(charHudLeft->lives, slot)->SetActive(setUp.isTagTeam && Count(setUp.tagTeam0HeroStats) > slot + 1);
        At(charHudRight->lives, slot)->SetActive(setUp.isTagTeam && Count(setUp.tagTeam1HeroStats) > slot + 1);
        const BenchButton& button = At(benchButtons, slot);
        button.progSwitchDelay->maxCount = TruncateToInt(ConfigManager::switchDelay);
        // The handler keeps the slot and looks up the member at the moment of the press, because
        // each switch changes who sits there.
        button.press->onDown.Connect(this, [this, slot] { OnClickSwitch(At(team0switchIndexes, slot)); });
    }
}

void GameManager::ShowBenchButtons() {
    for (int slot = 0; slot < kBenchSlots; ++slot) At(benchButtons, slot).press->SetActive(Count(Side(0)) > slot + 1);
}

void GameManager::OnClickSwitch(int index) {
    if (charCtrl->IsEnabled() && !charCtrl->isBlocked()) TagTeam0Switch(index, false);
}

// Even a forced switch is refused for the member already active or for a dead one. Being forced
// skips only the delay, the idle frames and the check for a switch still under way.
bool GameManager::CanSwitch(int team, int index, bool forced) const {
    if (index == (team == 0 ? selectedTeam0Index : selectedTeam1Index)) {
        Log::Problem(Format("SWITCHING T{} TO THE SAME INDEX {}", team, index));
        return false;
    }
    const Ref<BaseCharacter> incoming = At(Side(team), index);
    if (incoming->isDead) return false;
    if (forced) return true;
    const BaseCharacter& active = *(team == 0 ? char0 : char1);
    return (team == 0 ? _curSwitchDelay0 : curSwitchDelay1) <= 0 && active.idleFrames >= kMinIdleFrames &&
           active.isSwitching == 0 && incoming->isSwitching == 0;
}

void GameManager::SwapFighters(int team, const Ref<BaseCharacter>& incoming) {
    // The outgoing fighter is fetched before LeadSide puts the incoming one at the head of the
    // side. The incoming one takes over its position before it turns to the enemy, and its hud
    // must be set by the time LeadSide returns, since Sync is called on it at once.
    const Ref<BaseCharacter> outgoing = team == 0 ? char0 : char1;
    outgoing->StopAllActions(false);
    incoming->SetPosition(outgoing->Position());
    outgoing->PlayAnimSwitchOut();
    outgoing->hud = nullptr;
    LeadSide(incoming, team);
    incoming->FaceEnemy();
    incoming->PlayAnimFlash();
    incoming->hud->Sync();
    incoming->PlayAnimSwitchIn();
    RefreshFastRegen();
}

// The index and the delay are stored before RefreshTagTeam0Index, which reads both. The lines that
// use char0 come after the swap, so that they concern the new fighter. A forced switch starts the
// full delay as well.
bool GameManager::TagTeam0Switch(int index, bool forced) {
    if (!CanSwitch(0, index, forced)) return false;
    selectedTeam0Index = index;
    SwapFighters(0, At(tagTeam0Chars, index));
    _curSwitchDelay0 = ConfigManager::switchDelay;
    RefreshTagTeam0Index();
    RefreshCanDie(false);
    charCtrl->actrlRightV2->ShowButtonUlti(char0->ultiCharge() >= 1);
    char0->SyncHudCD();
    charCtrl->actrlRightV2->StopFlashingAll();
    return true;
}

bool GameManager::TagTeam1Switch(int index, bool forced) {
    if (!CanSwitch(1, index, forced)) return false;
    selectedTeam1Index = index;
    SwapFighters(1, At(tagTeam1Chars, index));
    curSwitchDelay1 = ConfigManager::switchDelay;
    RefreshTagTeam1Index();
    // The camera holds a reference to the enemy's object, so it has to be pointed at the new
    // fighter after each swap.
    CameraFollow::instance()->targetEnemy = char1->Object();
    char1->SyncHudCD();
    return true;
}

void GameManager::RefreshTagTeam0Index() {
    team0switchIndexes = BenchAround(selectedTeam0Index);
    ColourMarks(*charHudLeft, tagTeam0Chars, team0switchIndexes);
    for (int slot = 0; slot < kBenchSlots; ++slot) RefreshBenchButton(slot);
    // The value is unchanged, but the slots may now hold other members, whose bars still need it.
    SetCurSwitchDelay0(_curSwitchDelay0);
}

void GameManager::RefreshTagTeam1Index() {
    team1switchIndexes = BenchAround(selectedTeam1Index);
    ColourMarks(*charHudRight, tagTeam1Chars, team1switchIndexes);
}

void GameManager::RefreshBenchButton(int slot) {
    const Ref<BaseCharacter> member = Benched(tagTeam0Chars, team0switchIndexes, slot);
    if (!member) return;
    const BenchButton& button = At(benchButtons, slot);
    button.avatar->LoadSprite("Prefabs/GUI/Avatar/" + member->Name());
    button.progHP->SetActive(!member->isDead);
    button.progHP->SetProgress(member->HealthShare());
    button.progUlti->SetActive(!member->isDead);
    button.progUlti->SetProgress(member->ultiCharge());
    button.twnAlphaUlti->SetActive(!member->isDead && member->ultiCharge() >= 1);
}

// Change the first side's delay through here, as a direct write to the field leaves the bars
// behind.
void GameManager::SetCurSwitchDelay0(float value) {
    _curSwitchDelay0 = value;
    for (int slot = 0; slot < kBenchSlots; ++slot) {
        if (const Ref<BaseCharacter> member = Benched(tagTeam0Chars, team0switchIndexes, slot)) {
            ShowSwitchDelay(*At(benchButtons, slot).progSwitchDelay, *member, value);
        }
    }
}

void GameManager::RunSwitchDelays() {
    // The last step can end just below zero, for example 0.01 - 0.02 = -0.01; CanSwitch takes zero
    // or less as ready, and the countdown stops.
    if (_curSwitchDelay0 > 0) SetCurSwitchDelay0(_curSwitchDelay0 - Time::Delta());
    if (curSwitchDelay1 > 0) curSwitchDelay1 -= Time::Delta();
}

void GameManager::CoolBenchedSkills() {
    for (const Team* team : {&tagTeam0Chars, &tagTeam1Chars}) {
        for (const Ref<BaseCharacter>& member : *team) {
            // Inactive members are cooled here so that their skills recover on the bench; active
            // ones are passed over and the dead do not recover.
            if (!member->IsActiveSelf() && !member->isDead) member->UpdateSkillsCooldown();
        }
    }
}
