/*
 * Shows one star system as a page with its title, picture, lock and progress, and dims it as it
 * moves off centre. `Show` stores the system's index, which `SelectChapter` later hands to
 * `FormChapter`. Indices start at 0, while titles and picture names start at 1.
 */
#include "galaxy/systems/Chapter.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "galaxy/PlanetAddress.h"
#include "galaxy/systems/FormChapter.h"

REGISTER_BEHAVIOUR(Chapter);

namespace {
constexpr float kDimmest = 0.5f, kFadeDistance = 1920;
}

float Chapter::Progress(int system) {
    if (!FormChapter::IsUnlocked(system)) return 0;
    int defeated = 0;
    for (PlanetAddress address{system, 0}; address.planet < address.PlanetCount(); ++address.planet)
        defeated += address.Defeated();
    const int total = ConfigManager::DATA_GAMESAVE["galaxy"][system].Get("totalEnemies", 0).ToInt();
    // Three beaten of twelve give 0.25. A missing or zero total gives 0, which avoids the division
    // and keeps the system from counting as complete.
    return total > 0 ? static_cast<float>(defeated) / static_cast<float>(total) : 0;
}

void Chapter::Describe(Fields& fields) {
    REQUIRED_FIELDS(textChapter, textProgression, textProgressionRate, imageProgressionCore, imageChapter, openObj,
                    lockObj, completedObj);
    ACTIONS(SelectChapter);
}

void Chapter::Show(int system) {
    const float share = Progress(system);
    id = system;
    textChapter->SetText(Format("章 {}: {}", id + 1, ConfigManager::GetStarIdByIndex(id)));
    imageChapter->LoadSprite(Format("Prefabs/GUI2/Chapter/Chapter_{}", id + 1));
    imageChapter->grey = !FormChapter::IsUnlocked(id);
    lockObj->SetActive(!FormChapter::IsUnlocked(id));
    textProgression->SetActive(FormChapter::IsUnlocked(id));
    imageProgressionCore->SetFill(share);
    textProgressionRate->SetText(Format("{}%", RoundToInt(share * 100)));
    // This tests the exact share, not the rounded text: 0.996 reads "100%" but is not marked
    // complete.
    completedObj->SetActive(share >= 1);
}

// At the centre alpha is 1, at 480 units 0.75, and from 960 units on it stays at 0.5.
void Chapter::OnFrame() { openObj->alpha = std::max(kDimmest, 1 - std::abs(Position().x) / kFadeDistance); }

void Chapter::SelectChapter() const { FormChapter::instance()->ClickToChapter(id); }
