#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

/// Sizes the lit strip of a `Widgets/Stars` to a hero level.
inline void ShowRankStars(const Ref<Image>& strip, int level) {
    constexpr float kStarWidth = 40, kStarHeight = 48;
    strip->Get<UiRect>()->SetSize({kStarWidth * static_cast<float>(level), kStarHeight});
}
