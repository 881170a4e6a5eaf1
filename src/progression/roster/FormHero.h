#pragma once

#include <string>
#include <vector>

#include "menus/FormBase2.h"

class Button;
class CardCube;
class CardHero;
class FactoryObject;
class Hero2DAnim;
class Image;
class Text;
class Tween;

/// The roster: every hero as a card, and the selected one in full. Each section below has a source file of its name in
/// screen/.
class FormHero : public FormBase2 {
public:
    // ---- Cards ----

    static Ref<FormHero> instance() { return Utils::Instance<FormHero>(); }
    static constexpr int kSortByRarity = 0, kSortByPower = 1;

    /// One card for each hero, the unlocked ones first.
    std::vector<Ref<CardHero>> cardHero;

    void Describe(Fields& fields) override;
    void OnActivate() override;
    /// Shows or hides the two sort buttons.
    void OpenSortTab();
    /// Asking for the present order again reverses it. The selected hero stays selected.
    void SortListHero(int idSort);
    /// Reads the templates of the figure that the screen shows as it opens and of its class's introduction, so that
    /// opening it does not.
    static void ReadFigureAhead();
    /// Makes one more of the cards that opening the screen fills, while it is hidden; false when all are made.
    static bool MakeCardAhead();

    // ---- Detail ----

    int idCardActive = 0;
    std::string idHeroActive;
    Ref<Button> buttonUpgrade;

    void ShowHeroActive(Ref<CardHero> card);
    void OpenHeroNormal() const;
    /// Previews the selected hero's awakened form, with its price.
    void OpenHeroAwake() const;
    void OpenFormPowerUp() const;
    void OpenTableInfo() const;
    void CloseTableInfo() const;

    // ---- Awakening ----

    /// Spends hero fragments on the special hero that the selected card stands for, and leaves the roster.
    void AwakeHero() const;

protected:
    /// Closes the table of skills before it leaves the screen.
    void OnBackKey() override;

private:
    static constexpr const char* kBaseHero = "Goku";
    static constexpr const char* kAwakenedHero = "GokuMaster";
    static constexpr const char* kBuiltHero = "GokuMasterDark";

    void ShowSortButtons() const;
    const std::vector<std::string>& SortedHeroes() const;
    void AddListHero(const std::vector<std::string>& heroIds);
    void ShowHeroCards(int idStart, const std::vector<std::string>& heroIds, bool isUnlock);
    void ShowProfile(const std::string& heroId) const;
    void ShowEmblem() const;
    void ShowSkills() const;
    void OfferForFragments(const std::string& heroId, const std::string& verb) const;

    int indexSort = kSortByRarity;
    bool isSortDown = false, isOpenSortTab = false;
    /// From activation until the first card is selected.
    bool isFrist = false;
    std::vector<std::string> listHeroUnlock, listHeroLock;
    Ref<FactoryObject> factoryHero;
    Ref<SceneObject> sortTab;
    Ref<Image> sortRareBase, sortPowerBase, sortRareArrow, sortPowerArrow;
    Ref<Text> sortRareText, sortPowerText;
    std::vector<Ref<Tween>> listTweenAlpha, listTweenPosition;

    Ref<Hero2DAnim> h2a;
    Ref<Text> nameHero, introduceHero;
    Ref<Image> imageEmblem;
    std::vector<Ref<Image>> pointInfoCore;
    Ref<SceneObject> tableInfo;
    std::vector<Ref<CardCube>> infoSkill;

    Ref<SceneObject> awakeObj, btnNormalForm, btnAwakeForm;
    Ref<Text> textNameNormalForm, textNameAwakeForm;
    Ref<Button> btnAwake;
    Ref<Text> textUnlockAwake, textAmountFragAwake;
    Ref<Image> imgFragAwake;
};
