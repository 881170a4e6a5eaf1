/*
 * Keeps the count of hits in a combo and shows it; a count of zero fades the text out.
 */
#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/animation/TweenScale.h"
#include "engine/ui/Text.h"
#include "match/GameManager.h"

void GameManager::AddCombo(bool isMelee, int type) {
    // A hit with a short window does not cut a longer one that still runs.
    comboTime = std::max<float>(comboTime, isMelee ? meleeComboTime : At(rangedComboTime, type));
    ShowCombo(comboHitCount + 1);
}

void GameManager::ShowCombo(int count) {
    comboHitCount = count;
    twnAlpha_combo->from = count > 0 ? 1 : twnAlpha_combo->Value();
    twnAlpha_combo->to = count > 0 ? 1 : 0;
    twnAlpha_combo->Restart();
    if (count <= 0) return;

    maxCombo = std::max(maxCombo, count);
    // The shown bonus is one above the level, so level 1 reads x2.
    const std::string bonus = comboLevel() > 0 ? " x" + ToText(comboLevel() + 1) : "";
    txtCombo->SetText(Format("{} 连击{}{}", count, count >= 2 ? "S" : "", bonus));
    twnScale_combo->Restart();
}

float GameManager::comboLevel() const {
    return static_cast<float>(Clamp(comboHitCount / hitsPerComboLevel, 0, maxComboLevel));
}
