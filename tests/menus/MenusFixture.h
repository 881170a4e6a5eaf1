#pragma once

#include "data/ConfigManager.h"
#include "menus/GUIManager2.h"
#include "support/DrivenGame.h"

/// The veteran's game, at rest on the home screen.
class MenusFixture : public testing::Test {
protected:
    void SetUp() override { game.Run("until scene MainGUI\n wait 0.5"); }

    static Json Save() { return ConfigManager::DATA_GAMESAVE; }
    static GUIManager2& Menus() { return *GUIManager2::instance(); }

    DrivenGame game{{.save = kVeteranSave}};
};
