/*
 * Presents the hero named by `idHero` each time the form is activated, then starts a versus match.
 */
#include "galaxy/versus/FormVSVersus.h"

#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "match/effects/Hero2DAnim.h"
#include "menus/GUIManager2.h"

REGISTER_BEHAVIOUR(FormVSVersus);

void FormVSVersus::Describe(Fields& fields) {
    FormBase2::Describe(fields);
    REQUIRED_FIELDS(h2aPlayer, nameHero);
    ACTIONS(OnClickStartGame);
}

void FormVSVersus::OnActivate() {
    AnalyticManager::SetScreen(ScreenName::Versus_PreFight);
    h2aPlayer->Show(idHero, true);
    nameHero->SetText(ConfigManager::CONFIG_CHARACTERS[idHero]["name"].ToString());
}

void FormVSVersus::OnClickStartGame() {
    // The map is drawn at random from the base maps; the hero is not passed on here.
    GUIManager2::instance()->StartGame(GameType::Versus, Random::Game().Pick(ConfigManager::baseMapIds));
}
