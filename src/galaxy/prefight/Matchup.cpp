/*
 * Sets up the pre-fight screen and keeps both sides' figures current. OnActivate draws the enemy
 * and the team; choosing a hero leads through ChangeHeroSelected to ResetPowerUp, which recomputes
 * the stats of both sides and redraws health, power, stamina and items. The selected slot and
 * statsHeroTeam are shared by these steps, and MyStats is usable only once ResetPowerUp has filled
 * the list. The field enemy has to be set before the screen opens.
 */
#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/audio/Sound.h"
#include "engine/particles/Particles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "galaxy/FormLanding.h"
#include "galaxy/FormVSGalaxy.h"
#include "galaxy/GalaxyEnemyNode.h"
#include "galaxy/GalaxyTeam.h"
#include "galaxy/planets/FormPlanet.h"
#include "galaxy/prefight/Strength.h"
#include "match/effects/Hero2DAnim.h"
#include "menus/GUIManager2.h"
#include "menus/cards/CardCube.h"
#include "menus/cards/CardHero.h"
#include "menus/lists/ListItemChild.h"
#include "menus/tutorial/TutorialManagerGUI.h"

REGISTER_BEHAVIOUR(FormVSGalaxy);

namespace {
constexpr float kOpeningBlockSeconds = 0.5f;
// The hand turns clockwise by up to 75 degrees; equal powers put it at -37.5.
constexpr float kDialDegreesPerPercent = -0.75f;
constexpr Color kRaised{0.478f, 1, 0.317f, 1}, kLowered{1, 0.353f, 0.353f, 1};

void ShowArrowPower(int shift, Image& arrow) {
    arrow.SetActive(shift != 0);
    arrow.color = shift > 0 ? kRaised : kLowered;
    // One picture serves both directions: a negative y scale turns it upside down for a loss.
    arrow.Object()->SetLocalScale({1, shift > 0 ? 1 : -1, 1});
}
}  // namespace

void FormVSGalaxy::Describe(Fields& fields) {
    FormBase2::Describe(fields);
    REQUIRED_FIELDS(cardHeroTeam, h2aPlayer, h2aEnemy, myName, nameEnemy, myPower, enemyPower, myHealth, enemyHealth);
    REQUIRED_FIELDS(imageMyHeroClass, imageHeroEnemyClass, imageMyHealth, imageEnemyHealth, imageMyHeroStamina,
                    timeStamina);
    REQUIRED_FIELDS(imageBoss, center_Clockwise, arrowHeroPower, arrowEnemyPower, fightButton);
    REQUIRED_FIELDS(tableInfo, myHeroPowerDetail, enemyPowerDetail, itemGeneral, consumableUsingImage,
                    backgroundPopupItem);
    REQUIRED_FIELDS(btnVideoReward, txtVideoRewardTime, videoRewardGlow, effectRevived, acUseItem, acRevive);
    ACTIONS(ChangeHeroSelected, OpenTableInfo, CloseTableInfo, ClickToItemGeneral, Close_PopupItem, OnClickVideoReward,
            OnClickStartGame);
}

void FormVSGalaxy::OnActivate() {
    AnalyticManager::SetScreen(ScreenName::Galaxy_PreFight);
    isQueuedVideoReward = false;
    backForm = FormLanding::instance();
    if (enemy->isScanned) backForm = FormPlanet::instance();
    // Has to come before ShowTeam, which claims icons again for the boosters that are still
    // active.
    for (const Ref<Image>& icon : consumableUsingImage) icon->SetActive(false);
    tableInfo->SetActive(false);

    ShowEnemy();
    ShowTeam();
    // Starts after ShowTeam because its first pass reads MyStats at once.
    Run(RefreshEverySecond());
    ResetAmount();

    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::SelectFirstEnemy);
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::SelectPlanetBoss);
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::SelectPlanetBoss_second);
    Close_PopupItem();
    GUIManager2::instance()->BlockInputFor(kOpeningBlockSeconds);
}

void FormVSGalaxy::OnBackKey() {
    // Back closes one layer at a time: the info table, then the item list, then the form.
    if (tableInfo->IsActiveSelf()) return CloseTableInfo();
    if (backgroundPopupItem->IsActiveSelf()) return Close_PopupItem();
    FormBase2::OnBackKey();
}

const HeroStats& FormVSGalaxy::MyStats() const { return *At(statsHeroTeam, sttHeroOnTeamSelect); }

void FormVSGalaxy::ShowEnemy() const {
    nameEnemy->SetText(ConfigManager::GetHeroName(enemy->heroId));
    h2aEnemy->Show(enemy->heroId);
    imageHeroEnemyClass->LoadSprite(GalaxyTeam::ClassIconPath(enemy->heroId));
    imageBoss->SetActive(enemy->isBoss);
}

void FormVSGalaxy::ShowTeam() {
    int firstHero = -1, firstFighter = -1;
    // Walks from the last slot to the first, so the lowest match is the one that remains. With
    // slots 0, 2 and 3 filled and only 2 and 3 able to fight, slot 2 is selected. If nobody can
    // fight, the first hero is.
    for (int slot = GalaxyTeam::Size() - 1; slot >= 0; --slot) {
        CardHero& card = *At(cardHeroTeam, slot);
        card.button->interactable = GalaxyTeam::ShowSlot(card, slot);
        if (!card.button->interactable) continue;
        GalaxyTeam::ShowHero(card, GalaxyTeam::Slot(slot), HeroSprite::SmallPortrait);
        firstHero = slot;
        if (GalaxyTeam::CanFightOn(slot)) firstFighter = slot;
    }
    ChangeHeroSelected(firstFighter >= 0 ? firstFighter : firstHero);
}

void FormVSGalaxy::ChangeHeroSelected(int idCard) {
    const std::string heroId = GalaxyTeam::Slot(idCard);
    // Has to be set before ResetPowerUp, which takes the selected hero's stats from this slot.
    sttHeroOnTeamSelect = idCard;
    for (const Ref<CardHero>& card : cardHeroTeam) card->activeObj->SetActive(card == At(cardHeroTeam, idCard));
    h2aPlayer->Show(heroId);
    myName->SetText(ConfigManager::GetHeroName(heroId));
    imageMyHeroClass->LoadSprite(GalaxyTeam::ClassIconPath(heroId));
    ResetPowerUp();
}

void FormVSGalaxy::ResetPowerUp() {
    // Slots without a hero keep a null entry, so the index still matches the team slot.
    statsHeroTeam.assign(GalaxyTeam::Heroes().Values().size(), nullptr);
    for (int slot = 0; slot < GalaxyTeam::Size(); ++slot) {
        CardHero& card = *At(cardHeroTeam, slot);
        if (!GalaxyTeam::ShowSlot(card, slot)) continue;
        At(statsHeroTeam, slot) = HeroStats::GetPlayerHeroStats(card.idHero, GameType::Galaxy, enemy->heroId);
        card.powerUp->SetText(ToText(At(statsHeroTeam, slot)->powerRating));
    }
    // The enemy's stats depend on the selected hero, so they follow the loop and are made anew at
    // each change of hero.
    enemyStats = HeroStats::GetEnemyHeroStats(enemy->heroId, GameType::Galaxy, MyStats().heroId, enemy);
    ShowHealth();
    ShowPowers();
    // Fills the stamina bar that ShowItemConsumableFather reads next; the two cannot be swapped.
    UpdateStaminaTime();
    ShowItemConsumableFather();
}

void FormVSGalaxy::ShowHealth() const {
    const float mine = GalaxyTeam::Health(sttHeroOnTeamSelect);
    const int myFull = FullHealth(MyStats());
    myHealth->SetText(Format("{}/{}", RoundToInt(mine * static_cast<float>(myFull)), myFull));
    imageMyHealth->SetFill(mine);

    const Json save = ConfigManager::DATA_GAMESAVE;
    // The saved health belongs to the node fought last. Any other enemy is shown at full health,
    // in step with MarkAsFought, which resets it when the fight starts.
    const float theirs = save["currentNodeId"].ToString() == enemy->Name() ? save["currentEnemyHealth"].ToFloat() : 1;
    const int theirFull = FullHealth(*enemyStats);
    enemyHealth->SetText(Format("{}/{}", static_cast<int>(theirs * static_cast<float>(theirFull)), theirFull));
    imageEnemyHealth->SetFill(theirs);
}

void FormVSGalaxy::ShowPowers() const {
    const int mine = MyStats().powerRating, theirs = enemyStats->powerRating;
    myPower->SetText(ToText(mine));
    enemyPower->SetText(ToText(theirs));
    // My share of the total in whole percent, 0 if both are zero. Powers of 300 and 100 give 75,
    // so the dial turns to -56.25 degrees.
    const int myPercent = mine + theirs == 0 ? 0 : 100 * mine / (mine + theirs);
    center_Clockwise->SetLocalEuler({0, 0, static_cast<float>(myPercent) * kDialDegreesPerPercent});
    ShowArrowPower(PowerShift(MyStats()), *arrowHeroPower);
    ShowArrowPower(PowerShift(*enemyStats), *arrowEnemyPower);
}

void FormVSGalaxy::UpdateStaminaTime() const {
    const float stamina = ConfigManager::DATA_GAMESAVE["bosses"][MyStats().heroId]["stamina"].ToFloat();
    // Time until the bar is full: at 0.4, with a gain of 0.0001 a second, 0.6 / 0.0001 = 6000
    // seconds, shown as 01:40:00.
    const TimeSpan left = TimeSpan::FromSeconds((1 - stamina) / ConfigManager::staminaPerSec);
    imageMyHeroStamina->SetFill(stamina);
    timeStamina->SetText(stamina >= 1 ? "满"
                                      : Format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds()));
}

// Has no end of its own. It works before it waits, so the timers are right from the first moment.
Routine FormVSGalaxy::RefreshEverySecond() {
    for (;;) {
        RefreshVideoReward();
        UpdateStaminaTime();
        co_await Wait::Seconds(1);
    }
}
