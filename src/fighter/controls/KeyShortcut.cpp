/*
 * On the frame its key goes down, emits a press and at once a release on the nearest pointer
 * events, unless text is being typed or there is no tap point.
 */
#include "fighter/controls/KeyShortcut.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiQuery.h"

REGISTER_BEHAVIOUR(KeyShortcut);

void KeyShortcut::Describe(Fields& fields) { REQUIRED_FIELDS(key); }

void KeyShortcut::OnFrame() {
    if (Input::IsTextEntryOn() || !Input::KeyPressed(KeyFromName(key).value())) return;
    const Ref<PointerEvents> button = Object()->GetInParents<PointerEvents>();
    if (!UiQuery::TapPoint(button->RawObject())) return;
    button->onDown.Emit();
    button->onUp.Emit();
}
