/*
 * Trades hero fragments for one of two special heroes on the hero screen. `OfferForFragments`
 * shows the owned and needed counts and enables the button; `AwakeHero` derives the target from
 * the selected hero and checks the price. A built hero is unlocked directly, while an awakened one
 * first takes its base hero's places in the teams. Both end in `UnlockWithFragments`, which pays,
 * sets the unlock flag and leaves the screen.
 */
#include "arena/UserStats.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/GUIManager2.h"
#include "menus/TopBar.h"
#include "menus/popups/PopUpWarning.h"
#include "progression/roster/FormHero.h"

namespace {

std::string FragmentId(const std::string& heroId) { return "heroFrag_" + heroId; }

// `UnlockWithFragments` writes through this value, so it has to refer to the save and not to a
// copy.
Json Fragments() { return ConfigManager::DATA_GAMESAVE["inventory"]["misc"]; }

int OwnedFragments(const std::string& heroId) { return Fragments().Get(FragmentId(heroId), 0).ToInt(); }

int NeededFragments(const std::string& heroId) {
    return ConfigManager::CONFIG_CHARACTERS[heroId]["unlockFrags"].ToInt();
}

void Tell(const std::string& title, const std::string& text) { PopUpWarning::instance()->Show(title, text); }

// Does not test the price: the caller must have done so, or the count would go below zero. Owning
// 50 with 40 needed leaves 10.
void UnlockWithFragments(const std::string& heroId, const std::string& news) {
    Fragments().Set(FragmentId(heroId), OwnedFragments(heroId) - NeededFragments(heroId));
    ConfigManager::GetHeroData(heroId).Set("unlocked", true);
    // The lists are rebuilt only after the flag is set, so that they are made from the new state.
    GUIManager2::RefreshListHero();
    TopBar::instance()->BackForm();
    Tell("恭喜你", news);
}

// Replaces every matching slot and leaves the others, so the team keeps its size and order.
void ReplaceInTeam(const Json& team, const std::string& from, const std::string& to) {
    for (int slot = 0; slot < team.Count(); ++slot) {
        if (team[slot].ToString() == from) team.Set(slot, to);
    }
}

void ReplaceInAllTeams(const std::string& from, const std::string& to) {
    ReplaceInTeam(ConfigManager::DATA_GAMESAVE["teamHeroes"], from, to);
    // A save without an arena record gets an empty default, in which the steps below find nothing
    // to replace.
    const Json arena = ConfigManager::DATA_GAMESAVE.Get("arena", Json::Object());
    if (arena.Get("heroSolo", "").ToString() == from) arena.Set("heroSolo", to);
    ReplaceInTeam(arena.Get("heroes", Json::Array()), from, to);
}

}  // namespace

void FormHero::OfferForFragments(const std::string& heroId, const std::string& verb) const {
    textAmountFragAwake->SetText(Format("{}/{}", OwnedFragments(heroId), NeededFragments(heroId)));
    textUnlockAwake->SetText(verb);
    imgFragAwake->LoadSprite(Format("{}{}", ConfigManager::iconPath_item, FragmentId(heroId)));
    // Enabled even when fragments are short, because the tap then tells the player how many are
    // needed.
    btnAwake->interactable = true;
    btnAwake->SetActive(true);
}

void FormHero::AwakeHero() const {
    const bool isBuilt = idHeroActive == kBuiltHero;
    // Every selection other than the built hero aims at the awakened one; whether the selected
    // hero can awaken is tested further down.
    const std::string target = isBuilt ? kBuiltHero : kAwakenedHero;
    // A second tap, while the roster fades, must not pay again.
    if (ConfigManager::IsHeroUnlocked(target)) return;

    const int needed = NeededFragments(target);
    if (OwnedFragments(target) < needed) {
        // Returning here, as in the case below, leaves the save untouched and skips the statistics
        // at the end.
        if (isBuilt) return Tell("分量不足", Format("收集 <color=yellow>{}</color>组件构建自己的", needed));
        return Tell(
            "没有足够的灵魂碎片",
            Format("龙大师的灵魂已经爆炸成<color=yellow>{}</color>他死后的碎片\n收集所有这些灵魂碎片让他复活!  ",
                   needed));
    }

    if (isBuilt) {
        UnlockWithFragments(target, "悟空大师黑暗解锁!");
    } else if (idHeroActive != kBaseHero) {
        Log::Problem("???Hero đặc biệt mới ?");
    } else if (ConfigManager::IsHeroUnlocked(kBaseHero)) {
        // An awakening needs the base hero unlocked, since the new hero takes over its slots in
        // the main team, the arena team and the arena solo place.
        ReplaceInAllTeams(kBaseHero, target);
        UnlockWithFragments(target, "悟空大师解锁!");
    } else {
        Tell("异常", "请解锁悟空继续!");
    }
    UserStats::SaveMyMostPlayedToLocal();
}
