#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

class Button;
class Dropdown;
class InputField;
class Text;

/// The operator's screen, which makes and lists the codes of a gift pack. No menu of the player's leads to it.
class GiftCodeManager : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnSelectPack();
    void OnAmountChanged() const;
    void OnClickGenerate();
    void OnClickGet();
    bool isValidAmount() const { return Amount() > 0; }

private:
    /// 0 for a text that is no number.
    int Amount() const;

    /// Its first option is a placeholder.
    Ref<Dropdown> ddPacks;
    Ref<InputField> ifAmount, ifCodesGen, ifCodesGet;
    Ref<Button> btnGen, btnGet;
    Ref<Text> txtContent;
    Ref<SceneObject> objLoading;
    std::string selectedPackId;
};
