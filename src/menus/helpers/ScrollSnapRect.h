#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Signal.h"
#include "engine/ui/PointerHandlers.h"

class Button;
class ScrollView;

/// Turns its object's scroll view into pages, one for each child of the content, each as large as the view.
/// It places the content and the pages itself, so the content has no layout. Pages are counted from 0 and clamped.
class ScrollSnapRect : public Behaviour, public DragHandler {
public:
    bool countEnabledOnly = false;
    int startingPage = 0;
    /// Raised by every jump or move to a page, also to the current one.
    Signal<> onSelectionChange;

    void Describe(Fields& fields) override;
    void OnActivate() override { RefreshPageCount(); }
    void OnStart() override { Init(); }
    void OnFrame() override;
    bool WantsDrag(Vec2 travel) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// Lays the pages out and shows the starting one.
    void Init();
    /// Lays the pages out again, after some came or went.
    void RefreshPageCount();
    int selectedIndex() const { return currentPage; }
    void SetPage(int page);
    /// A negative rate is the default one.
    void LerpToPage(int page, float decRate = -1);
    void NextScreen() { LerpToPage(currentPage + 1); }
    void PreviousScreen() { LerpToPage(currentPage - 1); }

private:
    Ref<ScrollView> View() const;
    Vec2 ContentPosition() const;
    void SetPagePositions(const std::vector<Ref<SceneObject>>& pages);
    int ClampPage(int page) const;
    int GetNearestPage() const;
    void InitPageSelection();
    void SetPageSelection(int page) const;

    /// A quicker and longer drag turns the page, however short of half a page it is.
    float fastSwipeThresholdTime = 0.3f;
    int fastSwipeThresholdDistance = 100;
    float defDecelerationRate = 10;
    Ref<Button> prevButton, nextButton;
    /// With both sprites, the images below `pageSelectionIcons` mark the page that shows.
    Ref<Sprite> unselectedPage, selectedPage;
    Ref<SceneObject> pageSelectionIcons;

    /// The direction from each page to the next.
    Vec2 onward{1, 0};
    int pageSize = 0;
    /// The content's position for each page.
    std::vector<Vec2> pagePositions;
    int currentPage = 0;
    float decelerationRate = 10;
    bool isMoving = false;
    bool showPageSelection = false;
    float dragStartTime = 0;
    Vec2 dragStartPosition{0};
};
