#include <gtest/gtest.h>

#include "data/ConfigManager.h"
#include "engine/core/Files.h"
#include "engine/scene/Resources.h"

// A tutorial that the fixture does not know would start in the middle of every journey.
TEST(VeteranSave, HasFinishedEveryTutorial) {
    const Json save = Json::Parse(ReadFile(Resources::ProjectFolder() + "/tests/saves/veteran.json").value());
    for (const auto& [table, progress] : {std::pair{"Tutorial", "tutorial"}, {"TutorialGUI", "tutorialGUI"}}) {
        for (const std::string& id : ConfigManager::LoadConfig(table).Keys()) {
            if (id == "transPresets") continue;
            EXPECT_TRUE(save[progress].Get(id).Get("isDone", false).ToBool()) << progress << "." << id;
        }
    }
}
