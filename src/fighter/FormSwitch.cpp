/*
 * Switching this object walks the whole tree under its parent, hidden pieces included; a piece
 * with neither tag keeps its state, but its children are still visited.
 */
#include "fighter/FormSwitch.h"

#include "engine/Engine.h"

REGISTER_BEHAVIOUR(FormSwitch);

namespace {

void ShowForm(const Ref<SceneObject>& part, bool isTrueForm) {
    if (!part) return;
    if (part->Tag() == "TrueForm") part->SetActive(isTrueForm);
    if (part->Tag() == "PlainForm") part->SetActive(!isTrueForm);
    for (const Ref<SceneObject>& child : part->Children()) ShowForm(child, isTrueForm);
}

}  // namespace

void FormSwitch::OnActivate() { ShowForm(RawObject().Parent(), true); }

void FormSwitch::OnDeactivate() { ShowForm(RawObject().Parent(), false); }
