#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

class Text;

/// Shows each line "name: value" of a text as a row of a table under its own object. The text keeps what it was
/// given and stays out of sight; the rows follow it whenever it changes.
class TextTable : public Behaviour {
public:
    Ref<Text> source;
    /// A template with the texts "Label" and "Value"; every other row shows its "Stripe".
    std::string row = "Widgets/TableRow";

    void Describe(Fields& fields) override;
    void OnLateFrame() override;

private:
    void Fill();

    std::string shown;
};
