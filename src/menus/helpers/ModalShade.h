#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

/// The shade behind a popup or a dialog, which takes every touch outside it. Knows those on screen, so that what is
/// drawn over the screens (a lesson's window and hand) can give way to one that has opened since.
class ModalShade : public Behaviour {
public:
    static int CountShown();

    void OnActivate() override;

private:
    static inline std::vector<Ref<ModalShade>> known;
};
