/*
 * Opens the owned cubes of the selected type one after another and adds up what they give. Each
 * step books one prize and shows it in a popup whose callback starts the next step, while
 * AdvanceOpenAll closes the popup on a timer. Once none is owned, the tallies become a summary in
 * sections. The optional list marks a run in progress, and the methods that start or continue one
 * check it first.
 */
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "menus/FactoryObject.h"
#include "menus/lists/ListItemIcon.h"
#include "menus/popups/PopUpCongratulation.h"
#include "progression/cubes/FormCube.h"

namespace {

using Prize = CubeComponentInfo;

constexpr float kSecondsPerReward = 1.8f;

/// Packs of one currency share a row.
std::string SummaryKey(const Json& reward) {
    const std::string icon = reward["icon"].ToString();
    if (reward["type"].ToString() != Prize::kPack) return icon;
    // A maxed hero pays out as a pack whose icon is the currency itself; if the component table
    // has no such entry, the icon serves as the key.
    return ConfigManager::CONFIG_GachaComponent.Get(icon).Get("type", icon).ToString();
}

int SummarySection(const std::string& type) {
    // The order must match the section objects set in the scene. A potion goes to section 2, and a
    // type not listed goes to section 4, the last.
    static const std::vector<std::string> kTypes{Prize::kHero, Prize::kExpFragment, Prize::kPotion, Prize::kPack};
    return Contains(kTypes, type) ? IndexOf(kTypes, type) : Count(kTypes);
}

}  // namespace

void FormCube::OpenAll() {
    // A second press during a run must not wipe the tallies.
    if (listRewardsOpenAll) return;
    listRewardsOpenAll.emplace();
    OnClosePopUpCongrat_OpenAll();
}

void FormCube::AdvanceOpenAll() {
    if (!listRewardsOpenAll || !PopUpCongratulation::instance()->isOpened) return;
    // Only time with the popup open counts, and each step starts again from zero.
    timeClosePopUpCongratulation += Time::Delta();
    if (timeClosePopUpCongratulation > kSecondsPerReward) PopUpCongratulation::instance()->Close();
}

void FormCube::OnClosePopUpCongrat_OpenAll() {
    if (!listRewardsOpenAll) return;
    timeClosePopUpCongratulation = 0;
    ResetAmount();
    // Only owned cubes are opened here, even if the balance could pay for more. With three owned,
    // the fourth call shows the summary.
    if (Owned(SelectedId()) < 1) return ShowSummary();
    const Json reward = SaveDataReward(GetIndexReward());
    Tally(reward);
    PopUpCongratulation::instance()->Show(Json::Array({reward}), false,
                                          WhileAlive([this] { OnClosePopUpCongrat_OpenAll(); }));
}

void FormCube::Tally(const Json& reward) {
    std::vector<RewardOpenAll>& tallies = listRewardsOpenAll.value();
    const std::string key = SummaryKey(reward);
    auto tally = std::ranges::find(tallies, key, &RewardOpenAll::key);
    // Inserting may move the vector's storage, so the iterator is taken anew from the insert.
    if (tally == tallies.end()) tally = tallies.insert(tally, {.key = key, .type = reward["type"].ToString()});
    // Counts rewards, while amountMoney sums their contents: packs of 100 and 500 in one currency
    // make one row with amount 2 and amountMoney 600.
    ++tally->amount;
    tally->expDuplicated += reward["expDuplicated"].ToInt();
    tally->amountMoney += reward["amountMoney"].ToInt();
}

void FormCube::ShowSummary() const {
    const std::vector<RewardOpenAll>& tallies = listRewardsOpenAll.value();
    popupSummaryOpenAll->SetActive(true);
    factoryRewardSummaryOpenAll->CreateObj(Count(tallies));
    // All sections start hidden; FillSummaryRow turns on those that receive a row.
    for (const Ref<SceneObject>& section : typeSummaryOpenAll) section->SetActive(false);
    for (const Ref<SceneObject>& title : titleSummaryOpenAll) title->SetActive(false);
    for (int i = 0; i < Count(tallies); ++i)
        FillSummaryRow(At(factoryRewardSummaryOpenAll->listComponents, i)->Get<ListItemIcon>(), At(tallies, i));
}

void FormCube::FillSummaryRow(const Ref<ListItemIcon>& row, const RewardOpenAll& tally) const {
    const int shownAmount = tally.type == Prize::kPack ? tally.amountMoney : tally.amount;
    const Json data = Json::Object({{"icon", tally.key}, {"value", Format("x{}", shownAmount)}});
    if (tally.expDuplicated > 0) data.Set("duplicated", tally.expDuplicated);
    // Clears what an earlier summary may have left on the row before it is rendered.
    row->imgIcon->SetAlpha(1);
    row->duplicatedObj->SetActive(false);
    row->RenderItem(data);

    const int section = SummarySection(tally.type);
    row->Object()->SetParent(At(typeSummaryOpenAll, section), SceneObject::Keep::LocalPlacement);
    At(typeSummaryOpenAll, section)->SetActive(true);
    At(titleSummaryOpenAll, section)->SetActive(true);
}

void FormCube::ClosePopupSummaryOpenAll() {
    cubeComponentInfoList.clear();
    // Ends the run, so OpenAll can start a new one.
    listRewardsOpenAll.reset();
    popupSummaryOpenAll->SetActive(false);
}
