#pragma once

#include <optional>
#include <vector>

#include "data/AccountExpType.h"
#include "data/Utils.h"

class ProgressBar;
class Text;
class UiGroup;

/// One gain of account experience.
struct AccExpNotiTask {
    AccountExpType acType;
    /// Which of that kind's descriptions.
    int index;
    int exp;
    int oldExp;
    /// 0 stays until it is hidden.
    float autoHideTime;
};

/// Announces account experience. Gains that arrive while one shows follow it, the latest first. None lies over an open
/// popup, whose heading it would cover: one raised meanwhile waits until the popups are closed, and one on screen
/// makes way for a popup that opens. It shares its place with the corner notice, so each waits while the other shows.
/// Those still waiting when the scene goes are shown once the menus are next in view.
class AccExpNotification : public Behaviour {
public:
    static Ref<AccExpNotification> instance() { return Utils::Instance<AccExpNotification>(); }

    void Describe(Fields& fields) override;
    void Show(const AccExpNotiTask& task);
    /// Goes on to the next notice, if one waits.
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
    Routine ShowInTurn();
    static bool MustWait();
    void ShowLevel(int oldExp) const;

    Ref<SceneObject> objLevelUp;
    Ref<Text> txtExp, txtLevel, txtDesc;
    Ref<ProgressBar> progExp;
    std::vector<Ref<Tween>> tweens;
    Ref<UiGroup> cg;

    std::vector<AccExpNotiTask> queue;
    std::optional<AccExpNotiTask> currentTask;
    bool isOnScreen = false;
    RoutineHandle autoHide;
    /// Waiting notices of a scene that has gone, the first raised first.
    static inline std::vector<AccExpNotiTask> carried;
};
