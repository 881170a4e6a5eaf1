/*
 * Shows the team on the node map and ends the run when it is won or lost. DelayTime serves both
 * ends: BookWonFight starts it when a boss has fallen, LoadTeam when no hero is alive. It blocks
 * input, waits, and hands over to OnYouWin or OnYouLose, which leave the planet, change the form
 * and then open their popup.
 */
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "galaxy/FormLanding.h"
#include "galaxy/GalaxyTeam.h"
#include "galaxy/planets/FormPlanet.h"
#include "galaxy/systems/FormChapter.h"
#include "match/GameManager.h"
#include "match/audio/AudioManager.h"
#include "menus/GUIManager2.h"
#include "menus/TopBar.h"
#include "menus/cards/CardHero.h"
#include "menus/popups/PopUpWarning.h"
#include "menus/settings/PopUpRateUs.h"

namespace {
// The block outlasts both delays, so no tap gets in before the form changes.
constexpr float kBlockSeconds = 2, kVictoryDelay = 1.2f, kDefeatDelay = 1;
}

void FormLanding::LoadTeam() {
    for (int slot = 0; slot < GalaxyTeam::Size(); ++slot) {
        CardHero& card = *At(heroMyTeam, slot);
        if (GalaxyTeam::ShowSlot(card, slot))
            GalaxyTeam::ShowHero(card, GalaxyTeam::Slot(slot), HeroSprite::SmallPortrait);
        card.tweenAlpha->Restart();
    }
    if (GalaxyTeam::CountSlots(GalaxyTeam::IsAlive) == 0)
        Run(DelayTime(GalaxyTeam::CountSlots(GalaxyTeam::CanFightOn), false));
}

void FormLanding::ClickToSlot(int slot) {
    if (GalaxyTeam::HasHero(slot) || GalaxyTeam::Slot(slot) == ConfigManager::kLockedSlot) return;
    PopUpWarning::instance()->Show("空位", "队伍在登陆行星前组建：登陆时点“编辑队伍”，即可让英雄补上空位。");
}

Routine FormLanding::DelayTime(int countCanSurvive, bool isWin) {
    GUIManager2::instance()->BlockInputFor(kBlockSeconds);
    // Nobody is alive, but someone can still fight on, so the run is not lost and the player stays
    // on the map.
    if (!isWin && countCanSurvive > 0) co_return;
    co_await Wait::Seconds(isWin ? kVictoryDelay : kDefeatDelay);
    isWin ? OnYouWin() : OnYouLose();
}

void FormLanding::OnYouWin() const {
    ConfigManager::LeaveCurrentPlanet();
    if (Address().IsLord()) {
        ChangeForm(FormChapter::instance());
    } else {
        ChangeForm(FormPlanet::instance());
    }
    AudioManager::Play(audioCongratulation);
    PopUpWarning::instance()->Show("胜利", VictoryText());
    if (GameManager::justDefeatedSystemBoss1st) PopUpRateUs::instance()->Open();
}

std::string FormLanding::VictoryText() const {
    const std::string praise = "恭喜你，你打败了星系老板!";
    if (Address().IsLord()) {
        // Reading the flag also clears it, so a new system is announced once.
        if (!std::exchange(ConfigManager::isUnlockNewStar, false)) return praise + " ";
        return Format("{} \n(解锁星系 <color=#FBD151FF>\"{}\"</color>)", praise,
                      ConfigManager::GetStarIdByIndex(sttChapter + 1));
    }
    // True means that the next planet was open before this win, which leaves nothing new to
    // announce.
    if (isUnlockNextPlanet) return praise;
    const PlanetAddress next{sttChapter, sttPlanet - 1};
    return Format("{}\n(解锁行星 <color=#6DD1FFFF>\"{}\"</color>)", praise,
                  next.IsLord() ? "行星领主" : next.PlanetId());
}

void FormLanding::OnYouLose() {
    ConfigManager::LeaveCurrentPlanet();
    ChangeForm(instance()->backForm);
    PopUpWarning::instance()->Show("失败", "你所有的英雄都被打败了。 当他们变得更强的时候再试一次!  ");
}
