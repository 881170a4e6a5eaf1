#pragma once

#include <string>

#include "data/Utils.h"
#include "menus/FormBase2.h"

class Hero2DAnim;
class Text;

/// Shows the hero picked for a versus chain and starts it. The match builds the fighters itself.
class FormVSVersus : public FormBase2 {
public:
    static Ref<FormVSVersus> instance() { return Utils::Instance<FormVSVersus>(); }

    /// Set before the screen is opened.
    std::string idHero;

    void Describe(Fields& fields) override;
    void OnActivate() override;
    static void OnClickStartGame();

private:
    Ref<Hero2DAnim> h2aPlayer;
    Ref<Text> nameHero;
};
