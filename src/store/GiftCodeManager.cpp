/*
 * Runs a form that makes or fetches the codes of a gift pack through FirebaseMP. Choosing a pack
 * or editing the amount decides whether both buttons can be pressed, and a click shows the loading
 * object until the answer fills a text field. OnSelectPack sets selectedPackId, which the click
 * handlers then send.
 */
#include "store/GiftCodeManager.h"

#include "arena/FirebaseMP.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

REGISTER_BEHAVIOUR(GiftCodeManager);

namespace {

Json Packs() { return ConfigManager::CONFIG_GiftCode["packs"]; }

std::string OneALine(const std::vector<std::string>& codes) {
    std::string lines;
    for (const std::string& code : codes) lines += code + "\n";
    return lines;
}

}  // namespace

void GiftCodeManager::Describe(Fields& fields) {
    REQUIRED_FIELDS(ddPacks, ifAmount, ifCodesGen, ifCodesGet, btnGen, btnGet, txtContent, objLoading);
    ACTIONS(OnSelectPack, OnAmountChanged, OnClickGenerate, OnClickGet);
}

// No pack is chosen yet; OnAmountChanged unlocks the buttons later.
void GiftCodeManager::OnCreate() { btnGen->interactable = btnGet->interactable = false; }

void GiftCodeManager::OnStart() {
    FirebaseMP::instance()->InitDatabase();
    std::vector<std::string> options = Packs().Keys();
    // The placeholder stays in front, which moves pack 0 to option 1.
    options.insert(options.begin(), At(ddPacks->Options(), 0));
    ddPacks->SetOptions(std::move(options));
}

void GiftCodeManager::OnSelectPack() {
    ifCodesGen->SetText("");
    ifCodesGet->SetText("");
    std::string content = "[ 目录 ]\n";
    if (ddPacks->Value() > 0) {
        // Takes the placeholder off again, so option 1 reads pack 0. When the placeholder itself
        // is chosen the old id remains, but OnAmountChanged locks the buttons.
        selectedPackId = Packs().GetKeyByIndex(ddPacks->Value() - 1);
        for (const auto& [itemId, amount] : Packs()[selectedPackId].Members())
            content += Format("{}x {}\n", amount.ToString(), itemId);
    }
    txtContent->SetText(content);
    OnAmountChanged();
}

void GiftCodeManager::OnAmountChanged() const {
    btnGen->interactable = btnGet->interactable = isValidAmount() && ddPacks->Value() > 0;
}

void GiftCodeManager::OnClickGenerate() {
    objLoading->SetActive(true);
    ifCodesGen->SetText("");
    FirebaseMP::GenerateGiftCode(selectedPackId, Amount()).Then(this, [this](const GiftCodes& codes) {
        objLoading->SetActive(false);
        // An answer without a value means that the request failed.
        ifCodesGen->SetText(codes ? OneALine(*codes) : "失败");
    });
}

void GiftCodeManager::OnClickGet() {
    objLoading->SetActive(true);
    ifCodesGet->SetText("");
    FirebaseMP::GetGiftCode(selectedPackId, Amount()).Then(this, [this](const GiftCodes& codes) {
        objLoading->SetActive(false);
        if (!codes) return ifCodesGet->SetText(" 失败");
        // An empty list is a proper answer, that no codes exist, and is worded differently from a
        // failure.
        ifCodesGet->SetText(codes->empty() ? "无代码" : OneALine(*codes));
    });
}

// Text that cannot be parsed becomes 0, which isValidAmount rejects, so the buttons lock.
int GiftCodeManager::Amount() const { return TryParseInt(ifAmount->GetText()).value_or(0); }
