/*
 * Shows everything about the selected cube: texts, top prizes, owned count, price, buttons and
 * drop rates, and leads on to buying or opening it. ShowInfoCube is the entry point and moves the
 * selection; the helpers it calls read the cube through that selection, so it must be updated
 * before they run. ResetAmount can also run alone when only the owned count or a balance has
 * changed.
 */
#include "data/ConfigManager.h"
#include "data/helpers/TextHelpers.h"
#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "menus/cards/CardCube.h"
#include "menus/tutorial/TutorialManagerGUI.h"
#include "progression/cubes/FormCube.h"
#include "progression/cubes/FormCubeSpin.h"
#include "store/PopUpBuy.h"

namespace {

/// One line of the drop rates.
struct ProbDetail {
    std::string name;
    // In percent of the cube's total weight.
    float chance = 0;
};

std::string PackName(const Json& pack) {
    // The position found in currencyTypes is used in currencyTypeNames, so both lists must keep
    // the same order. A pack of 500 reads as the currency's name followed by "(500)".
    const int currency = IndexOf(ConfigManager::currencyTypes, pack["type"].ToString());
    return Format("{} ({})", ToUpperFirstLetter(At(ConfigManager::currencyTypeNames, currency)),
                  pack["amount"].ToInt());
}

std::string DropName(const CubeComponentInfo& prize) {
    if (prize.IsItem()) return ConfigManager::mergedInventoryConfig[prize.key]["name"].ToString();
    if (prize.type == CubeComponentInfo::kPack) return PackName(ConfigManager::CONFIG_GachaComponent[prize.key]);
    return prize.type == CubeComponentInfo::kHero ? ConfigManager::GetHeroName(prize.key) : "";
}

/// A key that has no icon is a hero's id followed by "_gacha".
void ShowTopPrize(const CardCube& tile, const std::string& key) {
    // Loading the icon is also the test of whether the key has one of its own.
    if (const Ref<Sprite> icon = Sprite::Load(Format("{}{}", ConfigManager::iconPath_item, key))) {
        tile.imageType->LoadSprite("Prefabs/GUI2/TopPrizesBase");
        return tile.imageCube->SetSprite(icon);
    }
    // The hero's id is needed twice: its rarity picks the frame and its portrait replaces the
    // icon.
    const std::string heroId = Replace(key, "_gacha", "");
    tile.imageType->LoadSprite("Prefabs/GUI2/HeroRare/" + ConfigManager::CONFIG_CHARACTERS[heroId]["rare"].ToString());
    tile.imageCube->SetSprite(ConfigManager::GetHeroSprite(heroId, HeroSprite::CubeTopPrizePortrait));
}

}  // namespace

void FormCube::ShowInfoCube(Ref<CardCube> card) {
    if (!card) card = SelectedCard();
    // The old card has to be reset before indexCardSelected changes, since SelectedCard reads that
    // index. Choosing the same card again dims it here and lights it again below.
    SelectedCard()->imageActive->SetActive(false);
    SetCardTextColor(*SelectedCard(), kWhite.WithAlpha(Owned(SelectedId()) > 0 ? 1 : 0.5f));
    indexCardSelected = card->idCard;
    card->imageActive->SetActive(true);
    SetCardTextColor(*card, kBlack);

    namCubeActive->SetText(SelectedCube()["name"].ToString());
    infoCubeActive->SetText(SelectedCube()["desc"].ToString());
    // The picture is taken from the card, so FillCard must have loaded it already.
    imageCubeActive->SetSprite(card->imageCube->GetSprite());
    ShowTopPrizes();
    ResetAmount();
    if (card->idCube == kTutorialCube) TutorialManagerGUI::OnFinishAction(TutorialActionGUI::SelectCubeType_tutorial);
    SetProbDetail();
}

void FormCube::ShowTopPrizes() const {
    const Json prizes = SelectedCube()["topPrizes"];
    // Walks the tiles, not the prizes: with five tiles and three prizes the last two are hidden,
    // and prizes beyond the tiles are not shown. Each prize's key gives the picture and its value
    // the label.
    for (int i = 0; i < Count(listTopPrizes); ++i) {
        const Ref<CardCube> tile = At(listTopPrizes, i);
        tile->SetActive(i < prizes.Count());
        if (i >= prizes.Count()) continue;
        tile->tweenAlpha->Restart();
        ShowTopPrize(*tile, prizes.GetKeyByIndex(i));
        tile->nameCube->SetText(prizes[i].ToString());
    }
}

void FormCube::ResetAmount() const {
    const Json cube = SelectedCube();
    const int owned = Owned(SelectedId());
    // For a cube with an ordinary price, owning none shows only the buy button, owning one shows
    // only the open button, and owning two or more adds "open all". A cube paid in frag_destiny
    // has no buy button; its open button stays visible but is disabled until a cube is owned or
    // the balance covers the price.
    const bool canOpen = owned > 0 || CanPayInDestiny(cube);
    amountCubeActive->SetText(ToText(owned));
    SelectedCard()->noteObj->SetActive(canOpen);
    openButton->SetActive(owned > 0 || IsPaidInDestiny(cube));
    openButton->interactable = canOpen;
    openAllButton->SetActive(owned > 1);
    buyButton->SetActive(owned <= 0 && cube.ContainsKey("price") && !IsPaidInDestiny(cube));
    countDestinyText->SetActive(IsPaidInDestiny(cube));
    if (cube.ContainsKey("price")) ShowPrice(cube);
}

void FormCube::ShowPrice(const Json& cube) const {
    const int price = cube["price"].ToInt();
    if (!IsPaidInDestiny(cube)) {
        costText->SetText(ToText(price));
        return costTypeImage->SetSprite(ConfigManager::currencyTypeIcons.at(cube["currencyType"].ToString()));
    }
    // A negative balance is stored as zero before the label reads it.
    if (ConfigManager::GetCurrency(CurrencyType::frag_destiny) < 0) ConfigManager::DATA_GAMESAVE.Set("frag_destiny", 0);
    countDestinyText->SetText(Format("已拥有: {}/{}", ConfigManager::GetCurrency(CurrencyType::frag_destiny), price));
}

void FormCube::SetProbDetail() const {
    if (indexCardSelected < 0) return;
    const std::vector<CubeComponentInfo> prizes = PrizesOf(SelectedCube());
    // Chances use the weights as the table lists them: 1, 3 and 4 give 12.50%, 37.50% and 50.00%.
    // A total of zero gives 0% on each line instead of a division by zero.
    float total = 0;
    for (const CubeComponentInfo& prize : prizes) total += static_cast<float>(prize.weight);
    std::vector<ProbDetail> lines;
    for (const CubeComponentInfo& prize : prizes)
        lines.push_back({DropName(prize), total > 0 ? static_cast<float>(prize.weight) * 100 / total : 0});
    // Rarest first; equal chances keep their table order.
    std::ranges::stable_sort(lines, {}, &ProbDetail::chance);
    std::string text;
    for (const ProbDetail& line : lines) text += Format("{}: {}%\n", line.name, ToFixedText(line.chance, 2));
    txtProbDetail->SetText(text);
    srProbDetail->ScrollToTop();
}

void FormCube::OnClickProbDetail() const { popUpProbDetail->SetActive(true); }

void FormCube::OnClickCloseProbDetail() const { popUpProbDetail->SetActive(false); }

void FormCube::OpenPopUpBuy() {
    const Ref<CardCube> card = SelectedCard();
    const Json row = Json::Object({{"id", card->idCube},
                                   {"icon", card->idCube},
                                   {"label", card->nameCube->GetText()},
                                   {"desc", card->info->GetText()},
                                   {"value", SelectedCube()["price"]},
                                   {"currencyType", SelectedCube()["currencyType"]}});
    // ResetAmount goes along as the callback, so the count and buttons can follow a purchase
    // without the card being selected again.
    PopUpBuy::instance()->Show(row, false, WhileAlive([this] { ResetAmount(); }));
}

void FormCube::OpenFormCubeSpin() const {
    FormCubeSpin::idCube = SelectedId();
    // The draw has to come before the change of form, which relies on the index. Nothing is paid
    // yet; that happens when the prize is booked.
    FormCubeSpin::indexReward = GetIndexReward();
    ChangeForm(FormCubeSpin::instance());
}
