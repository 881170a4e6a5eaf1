/*
 * Shows which heroes rest after falling in the arena and lets the player end a rest with gold.
 * Health and the end of the rest sit in the hero's "arena" record of the save, under keys that end
 * in a mode word. CountdownDie compares them with the server clock, redraws the cards and heals
 * whoever's time is up. A paid revival runs from OpenPopupRevive to ReviveHero, which reads back
 * the price and the hero that the popup left in reviveCost and cardHeroRevive.
 */
#include "arena/Arena.h"
#include "arena/ArenaStats.h"
#include "arena/cards/ShapeFit.h"
#include "arena/screens/FormArena.h"
#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "data/helpers/SceneHelpers.h"
#include "data/helpers/TextHelpers.h"
#include "engine/Engine.h"
#include "engine/particles/Particles.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/TopBar.h"
#include "menus/cards/CardHero.h"
#include "menus/popups/PopUpWarning.h"
#include "menus/tutorial/TutorialManagerGUI.h"

namespace {

void ShowHealth(const CardHero& card, float health) {
    card.diedObj->SetActive(health <= 0);
    card.imageHero->color = Color::FromHex(health <= 0 ? 0x000000 : 0xffffff);
    card.healthBar->SetFill(health);
}

float ReviveEffectX(int slot) {
    constexpr float kWide = ShapeFit::kShape;
    // Both branches give -810 at a shape of 1, so the position does not jump there. The step stops
    // growing at 57 + 176 = 233, which puts slots 0, 1 and 2 at -810, -577 and -344.
    const float first = kWide > 1 ? (kWide - 1) * -90 / 0.876f - 810 : -181 * Clamp01(kWide) - 629;
    return first + (57 * Clamp01(kWide) + 176) * static_cast<float>(slot);
}

}  // namespace

Json FormArena::HeroSave(const std::string& heroId) { return ConfigManager::GetHeroData(heroId)["arena"]; }

bool FormArena::HasFallen(const std::string& heroId) { return HeroSave(heroId)["health" + ModeWord()].ToFloat() <= 0; }

void FormArena::CountdownDie() const {
    std::vector<Ref<CardHero>> cards = LineUpCards();
    cards.insert(cards.end(), listAllHero.begin(), listAllHero.end());
    for (const Ref<CardHero>& card : cards) {
        const Json hero = HeroSave(card->idHero);
        const TimeSpan left = DateTime(hero["countdown" + ModeWord()].ToLong()) - FirebaseMP::GetServerTime();
        // Both conditions count: a paid revival leaves the countdown running but raises the
        // health, and that alone ends the rest.
        const bool isResting = HasFallen(card->idHero) && left.ticks >= 0;
        ShowHealth(*card, isResting ? 0 : 1);
        if (isResting) {
            card->timeCountDown->SetText(
                Format("{}<color=#747474>h</color> {}<color=#747474>m</color> {}<color=#747474>s</color> ",
                       left.Hours(), left.Minutes(), left.Seconds()));
        } else {
            // Reached by heroes who never fell as well, so partial health becomes full here. The
            // change is in memory only.
            hero.Set("health" + ModeWord(), 1);
        }
    }
    // Asked after the loop, which may just have healed this hero.
    buttonEditTeamSolo->SetActive(!IsTeam() && !HasFallen(cardSolo->idHero));
}

// Takes the mode from the caller instead of ModeWord(), and only draws: no countdown is checked
// and nobody is healed.
void FormArena::ReloadCardHero(const std::string& modeArena) const {
    for (const Ref<CardHero>& card : listAllHero)
        ShowHealth(*card, HeroSave(card->idHero)["health" + modeArena].ToFloat());
}

void FormArena::OpenPopupRevive(const Ref<CardHero>& cardHero) {
    LockTopBar(true);
    // The price is fixed on opening, and ReviveHero checks and charges this same amount.
    reviveCost = At(FirebaseMP::flatRankConfig, FirebaseMP::GetCurrentArenaStats()->rank).reviveCost;
    popUp_Revive->SetActive(true);
    txtReviveCost->SetText(ToText(reviveCost));
    // The slot number travels with the hero, because PlayReviveEffect needs it to place the team
    // effect.
    cardHeroRevive->idCard = cardHero->idCard;
    cardHeroRevive->idHero = cardHero->idHero;
    cardHeroRevive->nameHero->SetText(ConfigManager::GetHeroName(cardHero->idHero));
    cardHeroRevive->imageHero->SetSprite(ConfigManager::GetHeroSprite(cardHero->idHero, HeroSprite::Full));
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::ArenaSoloRevive);
}

void FormArena::ClosePopupRevive() const {
    LockTopBar(false);
    popUp_Revive->SetActive(false);
}

void FormArena::ReviveHero() const {
    ClosePopupRevive();
    if (ConfigManager::GetCurrency(CurrencyType::gold) < reviveCost)
        return PopUpWarning::instance()->Show("金币不足", "你没有足够的金币来做这件事!");
    if (const Record<Arena> arena = FirebaseMP::myArena) {
        AnalyticManager::ReportEventParam(Format("Arena_{}_Revive", EnumName(FirebaseMP::selectedRankType)),
                                          {"Rank", ToText(arena->rank), "StartTime",
                                           ToString_yyyyMMddHHmmss(arena->prepTime), "HeroID", cardHeroRevive->idHero});
    }
    // Must come before CountdownDie, which would otherwise still find the hero fallen and draw the
    // rest again.
    HeroSave(cardHeroRevive->idHero).Set("health" + ModeWord(), 1);
    PlayReviveEffect();
    CountdownDie();
    // This call asks for a save, so the health set above is stored along with the payment.
    ConfigManager::AddCurrency(CurrencyType::gold, static_cast<float>(-reviveCost), true, ItemSource::ArenaRevive);
    TopBar::instance()->RefreshResource();
}

void FormArena::PlayReviveEffect() const {
    const int slot = cardHeroRevive->idCard;
    if (!IsTeam()) {
        if (cardSolo->idHero == cardHeroRevive->idHero) effectRevivedSolo->Play();
    } else if (HasIndex(myTeam, slot) && At(myTeam, slot)->idHero == cardHeroRevive->idHero) {
        SetLocalX(effectRevivedTeam->Object(), ReviveEffectX(slot));
        effectRevivedTeam->Play();
    }
}
