/*
 * Poses a carousel card in every frame from its x position alone, then gives it a place in the
 * drawing order and refreshes its cooldown label. The cards share the active card's id through the
 * statics of FormVersus2: a card near the middle writes them, and CheckClick compares its own id
 * with them to choose between opening the fight and scrolling.
 */
#include "menus/cards/HeroVersusScroll.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "galaxy/versus/FormVersus2.h"
#include "menus/helpers/ScrollSnapRect.h"

REGISTER_BEHAVIOUR(HeroVersusScroll);

namespace {

/// Within these distances a card lies on top of the pile, second and third.
constexpr std::array kPileDistances{250.0f, 520.0f, 810.0f};
constexpr float kShrinkAtMaxDistance = 0.3f;
constexpr float kShadeAtFocusDistance = 0.5f;
constexpr float kDeepestShade = 0.75f;

std::string CooldownText(TimeSpan left) {
    if (left.ticks <= 0) return "";
    if (left.Hours() > 0) return Format("Recovering: {}h-{}m-{}s", left.Hours(), left.Minutes(), left.Seconds());
    if (left.Minutes() > 0) return Format("Recovering: {}m-{}s", left.Minutes(), left.Seconds());
    return Format("Recovering: {}s", left.Seconds());
}

}  // namespace

void HeroVersusScroll::Describe(Fields& fields) {
    CardHero::Describe(fields);
    REQUIRED_FIELDS(imgShade, activeImage, timeCountdown);
    OPTIONAL_FIELDS(maxDistance, focusDistance, maxRotation);
    ACTIONS(CheckClick);
}

void HeroVersusScroll::OnFrame() {
    const float x = Position().x;
    Pose(x);
    TakePlaceInPile(std::abs(x));
    ShowCooldown();
}

void HeroVersusScroll::CheckClick() const {
    if (idCard == FormVersus2::idCardActive) return FormVersus2::instance()->OpenFormVSVersus();
    Object()->GetInParents<ScrollSnapRect>()->LerpToPage(idCard);
}

void HeroVersusScroll::Pose(float x) const {
    const float away = std::abs(x) / maxDistance;
    Object()->SetLocalEuler({0, Sign(x) * maxRotation * Clamp01(away), 0});
    // Unlike the turn, the scale has no limit at the maximum distance: it is 0.85 at 557, 0.7 at
    // 1114 and smaller still beyond.
    Object()->SetLocalScale(Vec3(1 - away * kShrinkAtMaxDistance));
    const float blur = std::abs(x) / focusDistance;
    activeImage->SetAlpha(1 - Clamp01(blur));
    // The shade deepens on past the focus distance: 0.5 at 300, then the cap of 0.75 from 450
    // onwards.
    imgShade->SetAlpha(std::min(blur * kShadeAtFocusDistance, kDeepestShade));
}

void HeroVersusScroll::TakePlaceInPile(float distance) const {
    // Counts the limits that the card has passed. At 300 only 250 is passed, so the depth is 1 and
    // the card becomes the last sibling but one. From 810 onwards it keeps the index it had.
    const int depth = CountIf(kPileDistances, [distance](float limit) { return distance >= limit; });
    if (depth == Count(kPileDistances)) return;
    if (depth == 0) {
        FormVersus2::idCardActive = idCard;
        FormVersus2::idHeroActive = idHero;
    }
    Object()->SetSiblingIndex(Object()->Parent()->ChildCount() - 1 - depth);
}

void HeroVersusScroll::ShowCooldown() const {
    timeCountdown->SetText(CooldownText(ConfigManager::GetVersusCooldown(idHero)));
}
