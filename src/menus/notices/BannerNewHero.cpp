/*
 * Keeps the lit dot on the page shown, both when the routine turns the page and when `OnFrame`
 * finds that it changed otherwise. The two share `indexPast`.
 */
#include "menus/notices/BannerNewHero.h"

#include "engine/Engine.h"
#include "menus/helpers/ScrollSnapRect.h"

REGISTER_BEHAVIOUR(BannerNewHero);

namespace {

constexpr float kPageSeconds = 5;
constexpr float kTurnRate = 3;

}  // namespace

void BannerNewHero::Describe(Fields& fields) { REQUIRED_FIELDS(imageDot, scrollSnapRect); }

void BannerNewHero::OnActivate() { Run(TurnPages()); }

void BannerNewHero::OnFrame() {
    const int page = scrollSnapRect->selectedIndex();
    if (page != indexPast && HasIndex(imageDot, page)) ChangeDotGlow(indexPast, page);
}

// Both indices must have a dot. Going from 0 to 2, the lit dot takes the third position and also
// the third entry, so the list stays in page order.
void BannerNewHero::ChangeDotGlow(int indexOld, int indexNew) {
    Ref<SceneObject>& lit = At(imageDot, indexOld);
    Ref<SceneObject>& other = At(imageDot, indexNew);
    const Vec3 litPosition = lit->Position();
    lit->SetPosition(other->Position());
    other->SetPosition(litPosition);
    std::swap(lit, other);
    indexPast = indexNew;
}

Routine BannerNewHero::TurnPages() {
    for (;;) {
        co_await Wait::Seconds(kPageSeconds);
        // The dots set the number of pages: with three, 2 is followed by 0.
        const int next = HasIndex(imageDot, indexPast + 1) ? indexPast + 1 : 0;
        scrollSnapRect->LerpToPage(next, kTurnRate);
        ChangeDotGlow(indexPast, next);
    }
}
