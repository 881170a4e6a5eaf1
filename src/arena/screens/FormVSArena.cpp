/*
 * Plays the splash before an arena fight and then starts the game. Activation restarts the
 * screen's two tweens, picks the solo or team tab from the selected rank type, fills and slides in
 * the cards pair by pair, and hands over to a routine that waits three seconds. The find-match
 * result is a static field, so it has to be set before the screen is activated. Without a result
 * the rival's cards still slide in with the contents they already had, a problem is logged, and
 * the fight starts all the same.
 */
#include "arena/screens/FormVSArena.h"

#include "arena/FirebaseMP.h"
#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/animation/TweenPosition.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/GUIManager2.h"
#include "menus/cards/CardHero.h"

REGISTER_BEHAVIOUR(FormVSArena);

namespace {

constexpr float kSplashSeconds = 3;
/// Where the cards slide in from.
constexpr Vec2 kMySoloOffset{315, -960}, kRivalSoloOffset{359, 1091};
constexpr std::array<Vec2, 3> kMyTeamOffsets{{{315, -957}, {-353, 1072}, {315, -957}}};
constexpr std::array<Vec2, 3> kRivalTeamOffsets{{{-316, -960}, {352, 1091}, {-316, -960}}};

// Expects the card to be at rest: its current position becomes the end of the slide, so a call in
// mid-slide would take a point on the way as the new resting place.
void SlideIn(const CardHero& card, Vec2 offset) {
    const Vec2 rest(card.Position());
    card.tweenPosition->from = Vec3(rest + offset, 0);
    card.tweenPosition->to = Vec3(rest, 0);
    card.tweenPosition->Restart();
    card.effectObj->Get<TweenAlpha>()->Restart();
}

void ShowHero(const CardHero& card, const User& user, int slot, const std::string& name) {
    const HeroStats& hero = *At(user.StatsOf(FirebaseMP::selectedRankType)->heroes, slot);
    card.powerUp->SetText(ToText(hero.powerRating));
    card.imageHero->SetSprite(ConfigManager::GetHeroSprite(hero.heroId, HeroSprite::Full));
    card.nameHero->SetText(name);
}

void ShowPair(int slot, const CardHero& mine, Vec2 myOffset, const CardHero& rivals, Vec2 rivalOffset) {
    ShowHero(mine, *FirebaseMP::myUser, slot, ConfigManager::DATA_GAMESAVE["nameAccount"].ToString());
    SlideIn(mine, myOffset);
    SlideIn(rivals, rivalOffset);
    if (const Record<User> rival = FormVSArena::resultFindMatch) ShowHero(rivals, *rival, slot, rival->name);
}

}  // namespace

void FormVSArena::Describe(Fields& fields) {
    FormBase2::Describe(fields);
    REQUIRED_FIELDS(myHero, emenyHero, listMyHero, listemenyHero, twnAlpha_VsArena, twnScale_VsArena);
}

void FormVSArena::OnActivate() {
    twnAlpha_VsArena->Restart();
    twnScale_VsArena->Restart();
    const bool isTeam = FirebaseMP::selectedRankType == ArenaRankType::team;
    At(tabObject, 0)->SetActive(!isTeam);
    At(tabObject, 1)->SetActive(isTeam);
    if (isTeam) {
        for (int i = 0; i < Count(listMyHero); ++i)
            ShowPair(i, *At(listMyHero, i), At(kMyTeamOffsets, i), *At(listemenyHero, i), At(kRivalTeamOffsets, i));
    } else {
        ShowPair(0, *myHero, kMySoloOffset, *emenyHero, kRivalSoloOffset);
    }
    if (!resultFindMatch) Log::Problem("FIND GAME FAILED");
    Run(Fight());
}

Routine FormVSArena::Fight() {
    co_await Wait::Seconds(kSplashSeconds);
    // The rank type is read again after the wait, so it must stay the same while the splash is up,
    // or the fight would not match the tab shown.
    GUIManager2::instance()->StartGame(GameType::Arena, Random::Game().Pick(ConfigManager::bossMapIds),
                                       FirebaseMP::selectedRankType == ArenaRankType::team, FirebaseMP::GetHeroStats(0),
                                       FirebaseMP::GetHeroStats(1));
}
