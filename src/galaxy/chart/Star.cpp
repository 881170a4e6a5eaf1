/*
 * Fills one star system's map marker from the saved game and words its progress text. ShowStar has
 * to run before info, which reads the counts and the open flag that ShowStar leaves in the fields.
 */
#include "galaxy/chart/Star.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "galaxy/chart/MarkerColors.h"

REGISTER_BEHAVIOUR(Star);

void Star::Describe(Fields& fields) { REQUIRED_FIELDS(imgStatus, imgLock, imgCompleted, txtNameStar); }

void Star::ShowStar(int system) {
    const Json saved = ConfigManager::DATA_GAMESAVE["galaxy"][system];
    const Json planets = saved["planets"];
    // Comes before the count below, which reads isConquered, so a beaten planet 0 is already
    // included in it.
    if (planets.Count() > 0 && planets[0]["bossKills"].ToInt() >= 1) planets[0].Set("isConquered", true);
    planetAmount = planets.Count();
    planetCompletedAmount =
        CountIf(planets.Values(), [](const Json& planet) { return planet["isConquered"].ToBool(); });
    isOpen = saved["isUnlocked"].ToBool();
    isBossKilled = saved["finalBossKilled"].ToBool();
    isCompleted = planetCompletedAmount == planetAmount && isBossKilled;

    imgStatus->color = MarkerColor(isOpen, isCompleted);
    imgLock->SetActive(!isOpen);
    imgCompleted->SetActive(isOpen && isCompleted);
    txtNameStar->SetText(isOpen && !isCompleted ? ConfigManager::GetStarIdByIndex(system) : "");
}

std::string Star::info() const {
    // A system without planets would divide by zero. Whole-number division rounds down: 2 of 3
    // gives 66.
    const int percent = planetAmount == 0 ? 0 : planetCompletedAmount * 100 / planetAmount;
    return Format("Defeated: {}%\n完成:解锁英雄插槽\n\n{}", percent,
                  isOpen ? "(完成所有星球并击败星系领主完成  )" : "(击败上一个星际领主解锁这个)");
}
