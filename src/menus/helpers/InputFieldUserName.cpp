/*
 * Rewrites the field's text at each change but trims it only when editing ends, since a blank at
 * the end has to survive until the next word is typed.
 */
#include "menus/helpers/InputFieldUserName.h"

#include "data/ExtensionMethods.h"
#include "engine/Engine.h"
#include "engine/ui/InputField.h"

REGISTER_BEHAVIOUR(InputFieldUserName);

void InputFieldUserName::Describe(Fields& fields) {
    REQUIRED_FIELDS(inputField);
    ACTIONS(OnValueChanged, OnEndEdit);
}

void InputFieldUserName::OnValueChanged(const std::string& text) const {
    // This pass keeps the blanks, so that they are all that the second pass can still find to
    // replace.
    const std::string allowed = ReplaceSpecialChars(text, "0-9a-zA-Z ", "");
    inputField->SetText(ReplaceSpecialChars(allowed, "0-9a-zA-Z", " "));
}

void InputFieldUserName::OnEndEdit(const std::string& text) const { inputField->SetText(std::string(Trim(text))); }
