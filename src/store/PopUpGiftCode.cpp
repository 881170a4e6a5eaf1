/*
 * Sends the typed code to the server through `FirebaseMP`, then closes on success or flashes an
 * error and stays open. Without a signed-in user, `Open` leaves this popup in `formToOpen` and
 * shows the login instead.
 */
#include "store/PopUpGiftCode.h"

#include "arena/FirebaseMP.h"
#include "arena/popups/PopUpLoginFB.h"
#include "data/AnalyticManager.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "menus/popups/PopUpLoading.h"
#include "store/CouponGenerator.h"

REGISTER_BEHAVIOUR(PopUpGiftCode);

namespace {

constexpr int kRedeemed = 1;
/// For the results 0, -1 and -2.
constexpr std::array kErrors{"礼包码无效，请检查后重试。", "你已经领取过这份礼包了。", "这个礼包码已被使用。"};

}  // namespace

void PopUpGiftCode::Describe(Fields& fields) {
    PopUpBase2::Describe(fields);
    REQUIRED_FIELDS(ifCode, txtError, twnColor_error);
    ACTIONS(OnChange, OnClickOK);
}

void PopUpGiftCode::Open() {
    if (!FirebaseMP::myUser) {
        PopUpLoginFB::formToOpen = this;
        return PopUpLoginFB::instance()->Open();
    }
    PopUpBase2::Open();
    AnalyticManager::SetScreen(ScreenName::GiftCode);
    ifCode->limit = CouponGenerator::ShortLength;
    ifCode->SetText("");
    // The tween is stopped before the alpha is cleared, as a running one could make the old error
    // visible again.
    twnColor_error->Stop();
    txtError->SetAlpha(0);
}

// The silent setter keeps the upper-cased text from triggering this handler again.
void PopUpGiftCode::OnChange() const { ifCode->SetTextSilently(ToUpper(ifCode->GetText())); }

void PopUpGiftCode::OnClickOK() {
    PopUpLoading::instance()->SetActive(true);
    FirebaseMP::RedeemGiftCode(ifCode->GetText()).Then(this, [this](int result) {
        PopUpLoading::instance()->SetActive(false);
        if (result != kRedeemed) return ShowError(result);
        ifCode->SetText("");
        txtError->SetText("");
        Close();
    });
}

void PopUpGiftCode::ShowError(int error) const {
    // A result of -2 picks index 2. A result without a message leaves the old text in place, and
    // the tween still runs.
    if (HasIndex(kErrors, -error)) txtError->SetText(At(kErrors, -error));
    twnColor_error->Restart();
}
