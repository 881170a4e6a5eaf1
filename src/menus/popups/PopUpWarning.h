#pragma once

#include <string>

#include "menus/PopUpBase2.h"

class Text;

/// Tells the player something.
class PopUpWarning : public PopUpBase2 {
public:
    static Ref<PopUpWarning> instance() { return Utils::Instance<PopUpWarning>(); }
    /// How long unasked-for news holds off the tap that was meant for the screen beneath.
    static constexpr float kNewsBlockSeconds = 0.3f;
    /// Runs at every close, until the next `Show` replaces it.
    std::function<void()> OnClosePopUp;

    void Describe(Fields& fields) override;
    void Show(const std::string& title, const std::string& desc, float inputBlockTime = 0, bool fullButton = true,
              std::function<void()> onClose = {});
    void Close() override;

private:
    Ref<Text> type;
    Ref<Text> info;
    Ref<SceneObject> btnFull;
};
