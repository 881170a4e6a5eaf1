#pragma once

#include <string>
#include <vector>

#include "data/Utils.h"
#include "menus/FormBase2.h"

class Button;
class FactoryObject;
class HeroVersusScroll;
class ScrollSnapRect;
class Text;

/// The carousel from which the hero of a versus chain is picked. A hero who has just fought must rest, unless the
/// rest is paid off in diamonds.
class FormVersus2 : public FormBase2 {
public:
    static Ref<FormVersus2> instance() { return Utils::Instance<FormVersus2>(); }

    /// The card in the middle and its hero. The cards write them, and they are kept between visits.
    static inline int idCardActive = 0;
    static inline std::string idHeroActive;

    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnFrame() override;
    void OnFixedStep() override { onSelectionChange_ssr(); }

    /// Goes on with the hero in the middle, if that one may fight.
    void OpenFormVSVersus() const;
    void OnClickRefresh();

private:
    /// The card kept from the last visit, unless its hero is locked: then the first card.
    static int OpeningCard(const std::vector<std::string>& heroes);
    Ref<HeroVersusScroll> CardAt(int index) const;
    bool IsSelectable() const;
    void onSelectionChange_ssr();
    void RefreshCost();

    Ref<FactoryObject> listCardHero;
    Ref<ScrollSnapRect> scrollSnapRect;
    Ref<Button> btnSelect, btnRefresh;
    Ref<Text> txtRefreshCost;
    int refreshCost = 15;
    /// The page to jump to once the carousel is laid out; -1 when that is done.
    int openingPage = -1;
};
