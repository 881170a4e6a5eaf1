#pragma once

#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"

class Text;

/// The match scene's question panel, "Screens/PopUpMisc". It is no part of the menus' popup stack.
class PopUpMisc : public Behaviour {
public:
    bool isOpened = false;

    void Describe(Fields& fields) override;
    void OnDeactivate() override { Answer = nullptr; }

    void ShowPopUp(const std::string& title, const std::string& desc, std::function<void(bool yes)> callback);
    void Open();
    void Close();
    void OnClickYes() { Reply(true); }
    void OnClickNo() { Reply(false); }

private:
    void Reply(bool yes);

    Ref<Text> txtTitle;
    Ref<Text> txtDesc;
    std::function<void(bool)> Answer;
};
