#pragma once

#include <string>

#include "menus/PopUpBase2.h"

class Text;

/// Asks a question. Closed in any other way than by its two buttons, it gives no answer.
class PopUpYesNo : public PopUpBase2 {
public:
    static Ref<PopUpYesNo> instance() { return Utils::Instance<PopUpYesNo>(); }

    void Describe(Fields& fields) override;
    void Show(const std::string& title, const std::string& desc, float inputBlockTime,
              std::function<void(bool yes)> onAnswer);
    void OnClickAnswer(bool yes);

private:
    Ref<Text> type;
    Ref<Text> info;
    std::function<void(bool)> callback;
};
