#pragma once

#include <string>
#include <vector>

#include "data/Utils.h"
#include "menus/PopUpBase2.h"

class Image;
class ListBase;
class Text;

/// Why the sale popup is shown.
enum class IAP_PopUp_Location { doneTutUpgrade, dailyAppLaunch, endGameGalaxy, endGameVersus, offerButton };
ENUM_NAMES(IAP_PopUp_Location, doneTutUpgrade, dailyAppLaunch, endGameGalaxy, endGameVersus, offerButton);

/// The sale popup. It offers one real-money pack: a starter pack, the day's pack, or the pack on super sale.
class PopUpStarterPack : public PopUpBase2 {
public:
    static Ref<PopUpStarterPack> instance() { return Utils::Instance<PopUpStarterPack>(); }

    /// What the next showing draws from.
    static inline std::vector<std::string> pool;
    static inline std::string idPack;
    /// Refuses every showing but the offer button's.
    bool isAlreadyShown = false;

    void Describe(Fields& fields) override;
    void OnActivate() override;

    /// Tells whether the popup was shown.
    static bool TryShow(IAP_PopUp_Location location);
    void Show(const std::string& packId, bool ignoreAddShowns);
    static void RefreshPool();
    static void Validate();
    /// Begins a sale cycle, whose first two showings offer the day's own pack.
    static void InitSession();
    void OnClickBuy();

private:
    Json ShowContent(const Json& pack) const;
    Routine CountDown();

    Ref<SceneObject> objSpecialStarterDay;
    Ref<Text> textName, textInfo, textPrice, textTimeCountdown;
    Ref<Image> imagePack;
    Ref<ListBase> listReward;
};
