/*
 * Presents a scan's result and offers to travel there. Opening the popup makes the scan through
 * `Anomaly::Scan`, so the find is saved before the player answers. Closing it fades out the scan
 * animation on the star-system screen. A yes takes the destination from the save, not from the
 * anomaly that was shown.
 */
#include "galaxy/systems/PopUpScan.h"

#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/audio/Sound.h"
#include "engine/particles/Particles.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "galaxy/FormLanding.h"
#include "galaxy/systems/Anomaly.h"
#include "galaxy/systems/FormChapter.h"
#include "galaxy/team/PopUpQuestionLand.h"
#include "match/audio/AudioManager.h"

REGISTER_BEHAVIOUR(PopUpScan);

namespace {

constexpr std::pair<const char*, const char*> kRarityTitles[] = {
    {"common", "普通"}, {"uncommon", "罕见"}, {"rare", "稀有"}, {"epic", "史诗"}};

/// A rarity without a title of its own reads as its key in capitals.
std::string RarityTitle(const std::string& key) {
    for (const auto& [id, title] : kRarityTitles) {
        // Compares the text, because `key` is a `std::string`; the order of the table does not
        // matter.
        if (key == id) return title;
    }
    return ToUpper(key);
}

}  // namespace

void PopUpScan::Describe(Fields& fields) {
    PopUpBase2::Describe(fields);
    REQUIRED_FIELDS(txtTimeRemaining, txtTitle, txtRarity, txtEnergy, imgPlanet, objLock, psEpic, acNormal, acEpic,
                    rarityColors, twnFlash, twnApha_scanFadeOut);
    OPTIONAL_FIELDS(twnFlashes, psOpen);
    ACTIONS(OnClickAnswer, OnFinishFadeOut);
}

void PopUpScan::Open() {
    // Gathered at the first opening and reused afterwards.
    if (twnFlashes.empty()) twnFlashes = twnFlash->GetAllInChildren<Tween>();
    Utils::PlayTweens(twnFlashes, true, true, true);
    PopUpBase2::Open();
    if (psOpen) psOpen->Play();
    const Anomaly anomaly = Anomaly::Scan();
    Show(anomaly);
    // Must follow the scan. `UpdateScan` closes an open popup when no cooldown is left, and the
    // scan has just set the next scan time.
    FormChapter::instance()->UpdateScan();
    AnalyticManager::ReportEventParam("Scan", {"Rarity", ToText(anomaly.rarity), "HeroID", anomaly.heroId, "ItemID",
                                               anomaly.itemId, "Location", anomaly.place.MapId()});
}

void PopUpScan::Show(const Anomaly& anomaly) const {
    AudioManager::Play(anomaly.isEpic ? acEpic : acNormal);
    psEpic->SetActive(anomaly.isEpic);
    txtRarity->SetText(RarityTitle(ConfigManager::CONFIG_Game["TX_scanItems"].GetKeyByIndex(anomaly.rarity)));
    // The colours are indexed by rarity, so the list needs an entry for each rarity in the scan
    // table, in the same order.
    txtRarity->color = At(rarityColors, anomaly.rarity);
    txtEnergy->SetText(Format("ENERGY {}", anomaly.energy));
    txtTitle->SetText(Format("ANOMALY DETECTED\n<color=white>{}</color>", ToUpper(anomaly.place.PlanetId())));
    imgPlanet->LoadSprite(anomaly.place.IconPath());
    objLock->SetActive(!anomaly.place.IsUnlocked());
}

void PopUpScan::Close() {
    PopUpBase2::Close();
    twnApha_scanFadeOut->PlayForward();
}

void PopUpScan::OnFinishFadeOut() const { FormChapter::instance()->animScan->SetActive(false); }

void PopUpScan::OnClickAnswer(bool yes) {
    // A no skips the landing but leaves the scan spent and its find in the save.
    if (yes) Land();
    Close();
    // Hides the scan animation at once, without waiting for the fade that `Close` has started.
    OnFinishFadeOut();
}

void PopUpScan::Land() {
    const std::optional<PlanetAddress> place = PlanetAddress::OfAnomaly();
    // With no saved anomaly nothing opens, and the caller still closes the popup.
    if (!place) return;
    // The address is set first, so that it is in place when the landing question opens.
    FormLanding::SetAddress(*place);
    PopUpQuestionLand::instance()->Open();
    PopUpQuestionLand::instance()->OfferExploring(true);
}
