/*
 * Holds an on/off state and shows it by activating one list of objects and deactivating another.
 * Clicks and both setters meet in Switch, which also clears the rest of the group; assembly only
 * shows the state and raises nothing.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"
#include "engine/ui/ToggleGroup.h"

REGISTER_BEHAVIOUR(Toggle);

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    OPTIONAL_FIELDS(on_, whenOn_, whenOff_, onChanged);
    ACTIONS(SetOn);
}

void Toggle::OnAssembled() {
    Control::OnAssembled();
    ShowState();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const Ref<ToggleGroup> group = Group();
    // Binds clicks alone: code may still turn off the last one through SetOn.
    const bool mustStayOn = on_ && group && !group->allowNone;
    if (IsUsable() && !mustStayOn) SetOn(!on_);
}

void Toggle::Switch(bool on, bool notify) {
    // on_ changes before the others are told, so their listeners already find this one on. The
    // others are switched with false, which skips the group branch and ends the recursion there.
    if (std::exchange(on_, on) == on) return;
    if (const Ref<ToggleGroup> group = Group(); on && group) {
        for (const Ref<Toggle>& other : group->Toggles()) {
            if (other && other != this) other->Switch(false, notify);
        }
    }
    ShowState();
    if (notify) onChanged.Emit(on);
}

void Toggle::ShowState() {
    for (const Ref<SceneObject>& object : whenOn_) object->SetActive(on_);
    for (const Ref<SceneObject>& object : whenOff_) object->SetActive(!on_);
}

Ref<ToggleGroup> Toggle::Group() const { return RawObject().GetInParents<ToggleGroup>(); }
