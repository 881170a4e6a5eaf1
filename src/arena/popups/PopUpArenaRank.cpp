/*
 * Shows the rank tiers as a list of cards, with details on the player's own tier and a countdown
 * to the end of the arena. OnActivate makes a card for each tier in the configuration and moves
 * cardCurrent to the player's tier, after which ShowCurrentCard fills in its level. CountdownTime
 * then renews the text once a second. The popup reads the current arena stats without a null test,
 * so the user must exist before it opens.
 */
#include "arena/popups/PopUpArenaRank.h"

#include "arena/Arena.h"
#include "arena/ArenaStats.h"
#include "arena/FirebaseMP.h"
#include "data/ConfigManager.h"
#include "data/helpers/SceneHelpers.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/FactoryObject.h"
#include "menus/TopBar.h"
#include "menus/cards/CardRank.h"

REGISTER_BEHAVIOUR(PopUpArenaRank);

namespace {

constexpr float kLevelPitch = 411;

std::string BadgePath(const std::string& name) { return "Prefabs/GUI2/Rank/" + name; }

}  // namespace

void PopUpArenaRank::Describe(Fields& fields) {
    PopUpBase2::Describe(fields);
    REQUIRED_FIELDS(listIconRank, listIconRankActive, textEndSeason, cardCurrent, listRankObj);
}

void PopUpArenaRank::OnActivate() {
    const auto [rankID, rankLevel] = FirebaseMP::GetCurrentArenaStats()->GetRankIndex();
    const std::vector<std::string> tiers = ConfigManager::CONFIG_Arena["rank"].Keys();
    listRankObj->CreateObj(Count(tiers));
    std::vector<Ref<SceneObject>>& cards = listRankObj->listComponents;
    // Puts cardCurrent at the index of the player's tier. If it was at 0 and the tier is 2, these
    // two cards trade places and the others stay.
    std::swap(At(cards, IndexOf(cards, cardCurrent->Object())), At(cards, rankID));
    for (int i = 0; i < Count(tiers); ++i) {
        // Moving the cards to the end one after another gives their objects the order of the list,
        // which the swap has changed.
        At(cards, i)->MoveToLast();
        // Both icon lists are read by tier index, so each needs an entry for every tier in the
        // configuration.
        At(listIconRank, i)->LoadSprite(BadgePath(At(tiers, i)));
        At(listIconRankActive, i)->SetActive(i == rankID);
        const Ref<CardRank> card = At(cards, i)->Get<CardRank>();
        card->imageRank->LoadSprite(BadgePath(At(tiers, i)));
        card->nameRank->SetText(ArenaStats::TierTitle(At(tiers, i)));
    }
    // Has to follow the loop, which gave this card the plain badge and title of its tier.
    ShowCurrentCard(At(tiers, rankID), rankLevel);
    Run(CountdownTime());
}

void PopUpArenaRank::ShowCurrentCard(const std::string& tierName, int level) const {
    cardCurrent->imageRank->LoadSprite(BadgePath(tierName + ToText(level)));
    cardCurrent->nameRank->SetText(ArenaStats::ShownRankName(FirebaseMP::GetCurrentArenaStats()->GetRankName()));
    // The levels lie one pitch apart: level 1 puts the bar at 0, level 2 at 411 and level 3 at
    // 822.
    SetLocalX(cardCurrent->imageBarCore->Object(), kLevelPitch * static_cast<float>(level - 1));
    const std::string title = ArenaStats::TierTitle(tierName);
    cardCurrent->amountRankDown->SetText(title + " I");
    cardCurrent->amountRankStand->SetText(title + " II");
    cardCurrent->amountRankUp->SetText(title + " III");
}

Routine PopUpArenaRank::CountdownTime() {
    while (true) {
        // Without an arena the text stays as it is, and the routine looks again a second later.
        if (FirebaseMP::myArena) {
            const TimeSpan left = FirebaseMP::myArena->endTime - FirebaseMP::GetServerTime();
            // The loop goes on after closing, and isOpened keeps it from going back a further form
            // once the popup is no longer open.
            if (left.TotalSeconds() <= 1 && isOpened) TopBar::instance()->BackForm();
            textEndSeason->SetText(
                Format("{}<color=#a5a5a5>d</color> {}<color=#a5a5a5>h</color> {}<color=#a5a5a5>m</color> "
                       "{}<color=#a5a5a5>s</color>",
                       left.Days(), left.Hours(), left.Minutes(), left.Seconds()));
        }
        co_await Wait::Seconds(1);
    }
}
