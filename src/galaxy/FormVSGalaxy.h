#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/Utils.h"
#include "menus/FormBase2.h"

class Button;
class CardCube;
class CardHero;
class GalaxyEnemyNode;
class Hero2DAnim;
class HeroStats;
class Image;
class ItemConsumable;
class ListItemChild;
struct MatchSetUp;
class Particles;
class Sound;
class Text;
struct AdsCallback;

/// The last screen before a galaxy fight: the player picks a hero, patches the team up and starts the match. Set
/// `enemy` before opening it. Each section below has a source file of its name in prefight/.
class FormVSGalaxy : public FormBase2 {
public:
    static Ref<FormVSGalaxy> instance() { return Utils::Instance<FormVSGalaxy>(); }

    // ---- Matchup ----

    Ref<GalaxyEnemyNode> enemy;
    Ref<Button> fightButton;

    void Describe(Fields& fields) override;
    void OnActivate() override;
    /// Closes the power table or the item lists first, as a popup would be.
    void OnBackKey() override;
    void ChangeHeroSelected(int idCard);
    /// Works out every stat again and shows it.
    void ResetPowerUp();

    // ---- PowerTable ----

    void OpenTableInfo() const;
    void CloseTableInfo() const;

    // ---- Items ----

    /// Heal, revive, stamina, and the three kinds of booster.
    std::vector<Ref<ListItemChild>> itemGeneral;

    /// Reloads every group from the catalogue and the inventory.
    void ResetAmount();
    void ClickToItemGeneral(int id) const;
    void Close_PopupItem() const;
    /// Uses the item, or offers it for sale when the player has none.
    void UsingItem(const Ref<ItemConsumable>& item);
    void UseConsumableItem(const std::string& id, const std::string& type, bool isFree);

    // ---- VideoRevive ----

    void OnClickVideoReward();
    void OnFinishVideoReward(const AdsCallback& ac);
    void OnFocus(bool hasFocus) override;

    // ---- FightStart ----

    void OnClickStartGame() const;

private:
    const HeroStats& MyStats() const;
    void ShowTeam();
    void ShowEnemy() const;
    void ShowHealth() const;
    void ShowPowers() const;
    void UpdateStaminaTime() const;
    Routine RefreshEverySecond();

    std::string MyPowerLines() const;
    std::string EnemyPowerLines() const;

    void LoadItemConsumable(ItemConsumable& slot, const std::string& id, const std::string& type);
    void ShowItemConsumableFather() const;
    /// False when a booster of this type shows already, or no icon is free.
    bool ShowItemUsing(const std::string& type, const std::string& nameKey) const;
    void RestoreHealth(const Json& item, bool isRevive) const;
    void Revive(const Json& item) const;
    void RestoreStamina(const Json& item) const;

    void RefreshVideoReward() const;
    Routine DelayReviveVideo();

    /// The enemy and the place of the fight, as the match is to know them.
    MatchSetUp DescribeMatch() const;

    std::vector<Ref<CardHero>> cardHeroTeam;
    Ref<Hero2DAnim> h2aPlayer, h2aEnemy;
    Ref<Text> myName, nameEnemy, myPower, enemyPower, myHealth, enemyHealth, timeStamina, txtVideoRewardTime;
    Ref<Image> imageMyHeroClass, imageHeroEnemyClass, imageMyHealth, imageEnemyHealth, imageMyHeroStamina;
    Ref<Image> arrowHeroPower, arrowEnemyPower;
    Ref<SceneObject> imageBoss, center_Clockwise, tableInfo, backgroundPopupItem, videoRewardGlow;
    Ref<CardCube> myHeroPowerDetail, enemyPowerDetail;
    /// One that is in use carries its booster's type as its name.
    std::vector<Ref<Image>> consumableUsingImage;
    Ref<Button> btnVideoReward;
    Ref<Particles> effectRevived;
    Ref<Sound> acUseItem, acRevive;

    /// By team slot; none for a slot without a hero.
    std::vector<std::shared_ptr<HeroStats>> statsHeroTeam;
    std::shared_ptr<HeroStats> enemyStats;
    int sttHeroOnTeamSelect = 0;
    bool isQueuedVideoReward = false;
};
