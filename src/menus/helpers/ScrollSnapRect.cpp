/*
 * Keeps a list of content positions, one for each page, and brings the content to one of them.
 * RefreshPageCount builds that list, which nearly everything else reads, so it has to run again
 * when pages come or go. SetPage jumps, while LerpToPage only sets a goal that OnFrame approaches.
 * A drag interrupts such a move, and its end chooses a new goal. The current page is the goal from
 * the outset, whereas the icons follow the nearest page while the content travels.
 */
#include "menus/helpers/ScrollSnapRect.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

REGISTER_BEHAVIOUR(ScrollSnapRect);

namespace {

/// A move ends this close to its page.
constexpr float kSnapDistance = 0.5f;

}  // namespace

void ScrollSnapRect::Describe(Fields& fields) {
    OPTIONAL_FIELDS(countEnabledOnly, startingPage, fastSwipeThresholdTime, fastSwipeThresholdDistance,
                    defDecelerationRate, prevButton, nextButton, unselectedPage, selectedPage, pageSelectionIcons,
                    onSelectionChange);
    ACTIONS(SetPage, NextScreen, PreviousScreen);
}

void ScrollSnapRect::Init() {
    if (View()->horizontal == View()->vertical) {
        Log::Warning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
    }
    // The order matters: InitPageSelection compares the number of icons with the positions made
    // here, and SetPage needs the results of both.
    RefreshPageCount();
    InitPageSelection();
    SetPage(startingPage);
    for (const auto& [button, step] : {std::pair(prevButton, -1), std::pair(nextButton, 1)}) {
        if (!button) continue;
        // Init is public and may run again. Without this, one click would then call LerpToPage
        // several times.
        button->onClick.Disconnect(this);
        button->onClick.Connect(this, [this, step = step] { LerpToPage(currentPage + step); });
    }
}

void ScrollSnapRect::RefreshPageCount() {
    std::vector<Ref<SceneObject>> pages = View()->Content()->Object()->Children();
    if (countEnabledOnly) std::erase_if(pages, [](const Ref<SceneObject>& page) { return !page->IsActiveSelf(); });
    SetPagePositions(pages);
    // There may be fewer pages than before, so the page is brought back into range before it
    // serves as an index.
    currentPage = ClampPage(currentPage);
    if (!pages.empty()) View()->Content()->SetAnchoredPosition(At(pagePositions, currentPage));
}

void ScrollSnapRect::SetPagePositions(const std::vector<Ref<SceneObject>>& pages) {
    const bool isVertical = View()->vertical && !View()->horizontal;
    const int axis = isVertical ? kAxisY : kAxisX;
    // Vertical pages follow each other downwards, which is towards negative y.
    onward = isVertical ? Vec2(0, -1) : Vec2(1, 0);
    pageSize = TruncateToInt(View()->Rect()->Size()[axis]);
    const int length = pageSize * Count(pages);
    // A viewport wider than a page would hold the first and last pages off the middle, the content being kept
    // within it: half a view's margin at each end lets every page stand there.
    const int margin = std::max(0, TruncateToInt(View()->Viewport()->Size()[axis]) - pageSize);
    View()->Content()->SetSizeOn(axis, static_cast<float>(length + margin));

    pagePositions.clear();
    for (const Ref<SceneObject>& page : pages) {
        // Centres the row of pages on the content: three pages of 1000 stand at -1000, 0 and 1000
        // along the onward direction. To show a page, the content has to move the opposite way, so
        // the negated place is stored.
        const Vec2 place = onward * static_cast<float>(Count(pagePositions) * pageSize - length / 2 + pageSize / 2);
        page->Get<UiRect>()->SetAnchoredPosition(place);
        pagePositions.push_back(-place);
    }
}

void ScrollSnapRect::SetPage(int page) {
    if (pagePositions.empty()) return;
    currentPage = ClampPage(page);
    isMoving = false;
    View()->Content()->SetAnchoredPosition(At(pagePositions, currentPage));
    SetPageSelection(currentPage);
    onSelectionChange.Emit();
}

void ScrollSnapRect::LerpToPage(int page, float decRate) {
    if (pagePositions.empty()) return;
    decelerationRate = decRate < 0 ? defDecelerationRate : decRate;
    currentPage = ClampPage(page);
    isMoving = true;
    // Raised as the move begins, not when it arrives. Listeners already read the new page from
    // selectedIndex.
    onSelectionChange.Emit();
}

void ScrollSnapRect::OnFrame() {
    if (!isMoving || pagePositions.empty()) return;
    const Vec2 goal = At(pagePositions, currentPage);
    // Covers a share of the remaining way, so the move slows towards its end: at a rate of 10, a
    // frame of 0.02 seconds covers a fifth of it.
    const Vec2 position = Lerp(ContentPosition(), goal, decelerationRate * Time::Delta());
    // The steps keep shrinking and might never quite reach the goal, so the last bit is a jump
    // onto it.
    isMoving = Distance(position, goal) >= kSnapDistance;
    View()->Content()->SetAnchoredPosition(isMoving ? position : goal);
    // Keeps the view's own scrolling speed from working against the move.
    View()->velocity = Vec2(0);
    SetPageSelection(GetNearestPage());
}

bool ScrollSnapRect::WantsDrag(Vec2 travel) const { return View()->WantsDrag(travel); }

void ScrollSnapRect::OnBeginDrag(const PointerEvent&) {
    isMoving = false;
    dragStartTime = Time::RealNow();
    dragStartPosition = ContentPosition();
}

void ScrollSnapRect::OnDrag(const PointerEvent&) { SetPageSelection(GetNearestPage()); }

void ScrollSnapRect::OnEndDrag(const PointerEvent&) {
    // Positive when the content has moved against the onward direction, which brings later pages
    // into view.
    const float swipe = Dot(dragStartPosition - ContentPosition(), onward);
    // With the default limits, 150 units in 0.2 seconds turn a page of 1000, although the old page
    // is still the nearest. A drag as long as a page or longer goes to the nearest page instead,
    // since a single step could lead away from where it ended.
    const bool isFlick = Time::RealNow() - dragStartTime < fastSwipeThresholdTime &&
                         std::abs(swipe) > static_cast<float>(fastSwipeThresholdDistance) &&
                         std::abs(swipe) < static_cast<float>(pageSize);
    LerpToPage(isFlick ? currentPage + (swipe > 0 ? 1 : -1) : GetNearestPage());
}

Ref<ScrollView> ScrollSnapRect::View() const { return Get<ScrollView>(); }

Vec2 ScrollSnapRect::ContentPosition() const { return View()->Content()->AnchoredPosition(); }

// With no pages the upper bound is -1, and the outer max still returns 0. std::clamp would not
// allow such reversed bounds.
int ScrollSnapRect::ClampPage(int page) const { return std::max(0, std::min(page, Count(pagePositions) - 1)); }

int ScrollSnapRect::GetNearestPage() const {
    if (pagePositions.empty()) return currentPage;
    const auto distance = [here = ContentPosition()](Vec2 position) { return Distance(position, here); };
    // Halfway between two pages the earlier one wins, as min_element returns the first of equals.
    return static_cast<int>(std::ranges::min_element(pagePositions, {}, distance) - pagePositions.begin());
}

void ScrollSnapRect::InitPageSelection() {
    showPageSelection = unselectedPage && selectedPage;
    if (!showPageSelection) return;
    showPageSelection = pageSelectionIcons && pageSelectionIcons->ChildCount() == Count(pagePositions);
    if (!showPageSelection)
        return Log::Warning("Different count of pages and selection icons - will not show page selection");
    for (int index = 0; index < Count(pagePositions); ++index) {
        // An icon without an image is only reported here. It does not turn the marking off,
        // because SetPageSelection passes over it.
        if (pageSelectionIcons->Child(index)->Get<Image>()) continue;
        Log::Warning(Format("Page selection icon at position {} is missing Image component", index));
    }
}

void ScrollSnapRect::SetPageSelection(int page) const {
    for (int index = 0; showPageSelection && index < pageSelectionIcons->ChildCount(); ++index) {
        const Ref<Image> icon = pageSelectionIcons->Child(index)->Get<Image>();
        const Ref<Sprite> look = index == page ? selectedPage : unselectedPage;
        // This runs in every frame of a move and at every step of a drag, so icons that already
        // look right are left alone.
        if (!icon || icon->GetSprite() == look) continue;
        icon->SetSprite(look);
        icon->SetNativeSize();
    }
}
