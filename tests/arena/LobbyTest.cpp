/*
 * Covers two displays of the lobby: the card that counts down to the next loss of rank, and the
 * console that collects messages. Both are driven through their objects in a running game, and the
 * tests read back the text and whether the object is active.
 */
#include "arena/FirebaseMP.h"
#include "arena/User.h"
#include "arena/cards/LobbyListenerMessage.h"
#include "arena/screens/FormFightArena.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "menus/GUIManager2.h"
#include "menus/cards/CardRank.h"
#include "support/DrivenGame.h"
#include "support/TableEdit.h"

namespace {

TEST(LobbyCard, ShowsTheRankThatAbsenceLeavesAndTheTimeToTheNextFall) {
    DrivenGame game({.save = kVeteranSave});
    game.Run("until scene MainGUI");
    EditTables([&] { ConfigManager::CONFIG_Arena["time"].Set("expire", 60); });
    const Ref<CardRank> card = FormFightArena::instance()->Object()->FindDeep("Decay_0")->Get<CardRank>();
    const DateTime now = FirebaseMP::GetServerTime();

    // No countdown means a hidden card. After 130 minutes two periods of 60 are gone and 10
    // minutes of the third, so 50 remain, shown as 51 because the minute that has begun counts.
    // After 180 minutes rank 3 has fallen to 0 and has nothing left to lose. An absence of zero
    // minutes hides the card too.
    const struct {
        int rank;
        const char* arenaId;
        int minutesAway;
        const char* countdown;
    } cases[] = {{4, "", 130, "0d 0h 51m "},
                 {5, "A", 30, "0d 0h 31m "},
                 {3, "", 180, nullptr},
                 {0, "A", 10, nullptr},
                 {5, "A", 0, nullptr}};
    for (const auto& row : cases) {
        ArenaStats stats{.rank = row.rank, .arenaId = row.arenaId, .lastArenaEnded = now.AddMinutes(-row.minutesAway)};
        GUIManager2::ShowRankExpire(stats, card);
        EXPECT_EQ(card->IsActiveSelf(), row.countdown != nullptr) << row.rank << " " << row.minutesAway;
        if (row.countdown) {
            EXPECT_EQ(card->timeCountDown->GetText(), row.countdown);
        }
    }
}

}  // namespace

namespace {

TEST(LobbyConsole, GrowsByOnePromptedLineAMessageUntilCleared) {
    DrivenGame game;
    game.GetDriver().SkipBoot();
    const Ref<LobbyListenerMessage> console =
        Template::PlaceText(
            "{Canvas: {}, children: [{UiRect: {}, Text: {}, LobbyListenerMessage: {txtLobbyMessage: $self}}]}")
            ->GetInChildren<LobbyListenerMessage>();
    const Ref<Text> text = console->Object()->Get<Text>();
    console->SetLobbyStatusMessage("old");
    // The old line is there to be removed: if clearing missed it, it would also lead the text
    // compared below.
    console->ClearAll();
    EXPECT_EQ(text->GetText(), "");
    for (const char* message : {"a", "b"}) console->SetLobbyStatusMessage(message);
    // A message becomes a coloured prompt, the text and a line break, appended to what is there.
    EXPECT_EQ(text->GetText(), "<color=#00DDFF>></color> a\n<color=#00DDFF>></color> b\n");
    console->HideLobby();
    EXPECT_FALSE(console->Object()->IsActiveSelf());
}

}  // namespace
