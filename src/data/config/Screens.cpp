/*
 * Fills the icon maps, hands out single pictures from sprite sheets, connects sounds to interface
 * controls and records which screens were opened. Sheets are loaded on first use and stay in a
 * pool until the resource caches are cleared. Hero portraits come through that pool, while item
 * and currency icons are loaded one by one.
 */
#include "data/ConfigManager.h"
#include "data/ToastMessage.h"
#include "data/helpers/JsonHelpers.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Toggle.h"
#include "match/audio/AudioManager.h"

namespace {

std::string HeroSheetPath(std::string_view heroId) { return Format("Prefabs/GUI2/HeroFull/{}", heroId); }

Ref<Sprite> LoadItemIcon(std::string_view id) { return Sprite::Load(Format("{}{}", ConfigManager::iconPath_item, id)); }

// Items, heroes and currencies share one map, so an id used twice would hide one of the icons; it
// fails instead.
void AddItemIcon(const std::string& id, const Ref<Sprite>& icon) {
    if (!ConfigManager::itemIcons.emplace(id, icon).second) {
        Fail("the item \"{}\" of Configs/Equips.json is named like a hero or a currency", id);
    }
}

}  // namespace

void ConfigManager::InitCurrencyTypeIcons() {
    currencyTypeIcons.clear();
    for (const std::string& currency : currencyTypes) currencyTypeIcons.emplace(currency, LoadItemIcon(currency));
}

void ConfigManager::InitItemIcons() {
    // Without this, a second call would fail on the first id it adds again.
    itemIcons.clear();
    for (const std::string& itemId : mergedInventoryConfig.Keys()) AddItemIcon(itemId, LoadItemIcon(itemId));
    for (const std::string& heroId : baseHeroIds) {
        // The sheet is tested first because GetMultiSprite fails on a missing picture. A hero
        // without one still claims its id, with a null icon.
        const bool hasSheet = Sprite::Load(HeroSheetPath(heroId)) != nullptr;
        AddItemIcon(heroId, hasSheet ? GetHeroSprite(heroId, HeroSprite::CubePortrait) : nullptr);
    }
    for (const std::string& currency : currencyTypes) AddItemIcon(currency, LoadItemIcon(currency));
}

namespace {

std::map<std::string, std::vector<Ref<Sprite>>, std::less<>>& MultiSpritePool() {
    static std::map<std::string, std::vector<Ref<Sprite>>, std::less<>> pool;
    return pool;
}
// The variable exists only so that its initialiser registers the clearing at program start.
[[maybe_unused]] const bool kSheetsCached = Resources::AddCache([] { MultiSpritePool().clear(); });

}  // namespace

Ref<Sprite> ConfigManager::GetMultiSprite(std::string_view path, int index) {
    std::map<std::string, std::vector<Ref<Sprite>>, std::less<>>& multiSpritePool = MultiSpritePool();
    auto sheet = multiSpritePool.find(path);
    if (sheet == multiSpritePool.end()) sheet = multiSpritePool.emplace(path, Sprite::LoadSheet(path)).first;
    if (!HasIndex(sheet->second, index)) Fail("the sheet {} has no picture {}", path, index);
    return At(sheet->second, index);
}

Ref<Sprite> ConfigManager::GetHeroSprite(std::string_view heroId, HeroSprite type) {
    // The enum's value is the picture's index, so its order must match the sheet's.
    return GetMultiSprite(HeroSheetPath(heroId), static_cast<int>(type));
}

std::string ConfigManager::GetSkillIconPath(const std::string& heroId, int slot) {
    // A thrown shot, a beam, a bomb, the true form and the sonic blast, in slot order.
    static constexpr std::array kKinds{"throw", "kame", "bomb", "ulti", "shield"};
    // Slots count from 1: slot 3 takes "bomb", and with a class index of 2 the path is
    // "UI/Skill/bomb2".
    return Format("UI/Skill/{}{}", At(kKinds, slot - 1), GetHeroClassIndex(heroId));
}

// Reaches only the children present now; any added later get no sound from this call.
void ConfigManager::AttachUIAudio(const Ref<SceneObject>& targetParent) {
    for (const Ref<Button>& button : targetParent->GetAllInChildren<Button>())
        button->onClick.Connect(AudioManager::OnButtonClick);
    for (const Ref<Toggle>& toggle : targetParent->GetAllInChildren<Toggle>())
        toggle->onChanged.Connect(AudioManager::OnToggleClick);
    for (const Ref<PointerEvents>& trigger : targetParent->GetAllInChildren<PointerEvents>()) {
        // Only triggers that already have a handler make a sound, so handlers must be connected
        // before this runs.
        if (trigger->onDown.IsConnected() && trigger->Object()->Tag() != "IgnoreAudio") {
            trigger->onDown.Connect(AudioManager::OnButtonDown);
        }
    }
}

bool ConfigManager::isScreenEverOpened(ScreenIds id) {
    return ContainsString(DATA_GAMESAVE["openedScreens"], EnumName(id));
}

void ConfigManager::MarkScreenEverOpened(ScreenIds id) {
    // Stored by name, so renaming an enumerator would make its screen count as unopened. The
    // change stays in memory until the next save.
    AddUniqueString(DATA_GAMESAVE["openedScreens"], EnumName(id));
}

void ConfigManager::ShowToast(const std::string& content) {
    // Without a toast the message is dropped, unlike a failed save's notice, which waits.
    if (ToastMessage::instance()) ToastMessage::instance()->showToastOnUiThread(content);
}
