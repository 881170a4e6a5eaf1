#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

class InputField;

/// Keeps a field to ASCII letters, digits and single blanks. Bind its two actions to the field's two signals.
class InputFieldUserName : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnValueChanged(const std::string& text) const;
    void OnEndEdit(const std::string& text) const;

private:
    Ref<InputField> inputField;
};
