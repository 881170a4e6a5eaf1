/*
 * Shows the details of the selected card. `ShowHeroActive` stores the selection in `idHeroActive`
 * and `idCardActive`, which the other methods read, and then fills the emblem, profile and skills.
 * `OpenHeroNormal` and `OpenHeroAwake` switch the profile between the two forms without changing
 * the selection, so the emblem and skills stay those of the selected hero. The info table shares
 * the top bar's lock, switched on and off together with it.
 */
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "match/effects/Hero2DAnim.h"
#include "menus/TopBar.h"
#include "menus/cards/CardCube.h"
#include "menus/cards/CardHero.h"
#include "progression/powerup/FormUpdate.h"
#include "progression/roster/FormHero.h"

namespace {

// The order matches the bars in `pointInfoCore`, which needs at least these six entries.
constexpr std::array kProfileKeys{"Attack", "Defense", "Range", "Combo_Skills", "Area_Control", "Control_Difficulty"};
// A rating of 4 makes a bar 180 wide.
constexpr float kWidthPerPoint = 45;

// Resets the other form's scale too, so that just one of the two stands out.
void MarkChosenForm(SceneObject& chosen, SceneObject& other) {
    constexpr float kChosenScale = 1.2f;
    chosen.SetLocalScale(Vec3(kChosenScale));
    other.SetLocalScale(Vec3(1));
}

}  // namespace

void FormHero::ShowHeroActive(Ref<CardHero> card) {
    // Goes through all cards, so the former selection loses its mark in the same pass. Every entry
    // of `cardHero` must be filled by then.
    for (const Ref<CardHero>& other : cardHero) other->activeObj->SetActive(other == card);
    idHeroActive = card->idHero;
    idCardActive = card->idCard;

    const bool isUnlocked = ConfigManager::IsHeroUnlocked(idHeroActive);
    ShowEmblem();
    OpenHeroNormal();
    awakeObj->SetActive(!card->idHeroAwake.empty());
    // Has to follow `OpenHeroNormal`, which hides the button that this offer shows again. The
    // built hero is offered on its normal form, an awakened hero on its second form.
    if (idHeroActive == kBuiltHero && !isUnlocked) OfferForFragments(kBuiltHero, "解锁");
    buttonUpgrade->interactable = isUnlocked;
    ShowSkills();
}

void FormHero::ShowEmblem() const {
    const std::string emblem = ConfigManager::GetHeroData(idHeroActive)["emblem"].ToString();
    // Without an emblem the image is disabled, and the empty text never reaches `ParseInt`.
    imageEmblem->SetEnabled(!emblem.empty());
    if (!emblem.empty()) imageEmblem->LoadSprite(Format("Prefabs/GUI/Equip/Emblem/FormHero/{}", ParseInt(emblem)));
}

void FormHero::ShowSkills() const {
    for (int i = 0; i < Count(infoSkill); ++i) {
        // Config skills count from 1 while the cards count from 0, so card 0 reads `skill_1`.
        const Json skill = ConfigManager::CONFIG_CHARACTERS[idHeroActive][Format("skill_{}", i + 1)];
        const CardCube& card = *At(infoSkill, i);
        card.nameFather->SetText(skill["nameSkill"].ToString());
        card.nameCube->SetText(skill["nameSkill"].ToString());
        card.imageType->LoadSprite(ConfigManager::GetSkillIconPath(idHeroActive, i + 1));
        card.info->SetText(skill["info"].ToString());
    }
}

// Takes the id as a parameter because the awakened form is shown while another hero is selected.
void FormHero::ShowProfile(const std::string& heroId) const {
    const Json hero = ConfigManager::CONFIG_CHARACTERS[heroId];
    h2a->Show(heroId);
    nameHero->SetText(hero["name"].ToString());
    introduceHero->SetText(hero["introDesc"].ToString());
    for (int i = 0; i < Count(kProfileKeys); ++i) {
        At(pointInfoCore, i)->Get<UiRect>()->SetWidth(hero[At(kProfileKeys, i)].ToFloat() * kWidthPerPoint);
    }
}

void FormHero::OpenHeroNormal() const {
    MarkChosenForm(*btnNormalForm, *btnAwakeForm);
    ShowProfile(idHeroActive);
    btnAwake->SetActive(false);
}

void FormHero::OpenHeroAwake() const {
    const std::string& awakened = At(cardHero, idCardActive)->idHeroAwake;
    // A hero without an awakened form keeps the profile already shown.
    if (awakened.empty()) return;
    MarkChosenForm(*btnAwakeForm, *btnNormalForm);
    ShowProfile(awakened);
    OfferForFragments(awakened, "觉醒");
}

void FormHero::OpenFormPowerUp() const {
    // Set before the change of form, so the power-up screen finds the hero when it opens.
    FormUpdate::idHeroActive = idHeroActive;
    ChangeForm(FormUpdate::instance());
}

void FormHero::OpenTableInfo() const {
    TopBar::instance()->lockObj->SetActive(true);
    tableInfo->SetActive(true);
}

void FormHero::CloseTableInfo() const {
    TopBar::instance()->lockObj->SetActive(false);
    tableInfo->SetActive(false);
}

void FormHero::OnBackKey() {
    // While the table is open, the back key closes just the table; the next press leaves the
    // screen.
    if (tableInfo->IsActiveSelf()) return CloseTableInfo();
    FormBase2::OnBackKey();
}
