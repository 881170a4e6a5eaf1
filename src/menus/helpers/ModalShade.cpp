/*
 * Each shade joins a shared list when it is first activated and stays there while hidden.
 * CountShown drops the dead references and counts the active shades.
 */
#include "menus/helpers/ModalShade.h"

#include "engine/Engine.h"

REGISTER_BEHAVIOUR(ModalShade);

int ModalShade::CountShown() {
    std::erase_if(known, [](const Ref<ModalShade>& shade) { return !shade; });
    return static_cast<int>(
        std::ranges::count_if(known, [](const Ref<ModalShade>& shade) { return shade->IsActive(); }));
}

void ModalShade::OnActivate() {
    const Ref<ModalShade> self(this);
    if (!Contains(known, self)) known.push_back(self);
}
