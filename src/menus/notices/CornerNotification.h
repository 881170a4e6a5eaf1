#pragma once

#include <string>
#include <vector>

#include "data/Utils.h"

class Text;
class UiGroup;

/// A notice in the corner. A new one replaces the texts of the one that shows, and leaves its timer running.
class CornerNotification : public Behaviour {
public:
    static Ref<CornerNotification> instance() { return Utils::Instance<CornerNotification>(); }

    void Describe(Fields& fields) override;
    /// With an `autoHideTime` of 0 it stays until it is hidden.
    void Show(const std::string& title, const std::string& desc, float autoHideTime);
    void Hide() const;
    void OnFinishHide();

private:
    Ref<Text> txtTitle, txtDesc;
    std::vector<Ref<Tween>> tweens;
    Ref<UiGroup> cg;
};
