#pragma once

#include <deque>
#include <string>
#include <vector>

#include "data/Utils.h"

class Text;
class UiGroup;

/// A notice in the corner. A new one replaces the texts of the one that shows, and leaves its timer running. None lies
/// over an open popup, whose heading it would cover: one raised meanwhile waits until the popups are closed, and one
/// on screen makes way for a popup that opens. It shares its place with the experience notice, so each waits while the
/// other shows. One on screen when a lesson starts a step makes way for it, and comes back for its whole time once
/// the step is over. Those still waiting when the scene goes are shown once the menus are next in view.
class CornerNotification : public Behaviour {
public:
    static Ref<CornerNotification> instance() { return Utils::Instance<CornerNotification>(); }

    void Describe(Fields& fields) override;
    /// With an `autoHideTime` of 0 it stays until it is hidden.
    void Show(const std::string& title, const std::string& desc, float autoHideTime);
    void Hide();
    void OnFinishHide();
    /// A notice shows, waits to, or is fading out.
    bool IsBusy() const;
    /// A notice is on screen or still fading out.
    bool IsShowing() const;
    void OnFrame() override;
    void OnDeactivate() override;
    /// Raises, in their order, the notices that an earlier scene had no time to show.
    static void ShowCarried();

private:
    struct Notice {
        std::string title, desc;
        float autoHideTime;
    };

    Routine ShowInTurn();
    static bool MustWait();
    void GiveWay();

    Ref<Text> txtTitle, txtDesc;
    std::vector<Ref<Tween>> tweens;
    Ref<UiGroup> cg;
    /// Raised and not yet on screen, the first raised first.
    std::deque<Notice> waiting;
    /// The last to take the screen, whose texts are there still.
    Notice shown{};
    /// One for each notice shown, since a later one leaves the earlier timers running.
    std::vector<RoutineHandle> autoHides;
    bool isOnScreen = false;
    static inline std::vector<Notice> carried;
};
