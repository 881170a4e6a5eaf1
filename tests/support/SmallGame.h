#pragma once

#include <string_view>

#include "data/ConfigManager.h"
#include "support/Frames.h"

/// Loads the rules with a test's own tables and save, both written in YAML, and with nothing from assets/:
///
///     LoadSmallGame("Game: {emblemDupGold: 50}", "{gold: 100, bosses: {Goku: {unlocked: true}}}");
///
/// `tables` is keyed by table name. Both are completed, key by key, from the small base in SmallGame.cpp, and so is
/// each hero and each hero's record. The heroes of `Characters` become `baseHeroIds`. The tunables keep their code
/// defaults, no migration runs, and no quest is drawn.
void LoadSmallGame(std::string_view tables = "{}", std::string_view save = "{}");

/// The save as the next run would find it; null when none was stored.
Json StoredSave();

/// Shorthand for an expected value: `EXPECT_EQ(save["gacha"], Yaml("{gacha_green: 2}"))`.
Json Yaml(std::string_view text);
void PrintTo(const Json& json, std::ostream* out);
