#include <array>

#include "data/HeroStats.h"
#include "drive/DriveCommand.h"
#include "drive/Driver.h"
#include "drive/commands/FightChecksum.h"
#include "drive/commands/FramingRecord.h"
#include "engine/Engine.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "match/pause/IngameGUIManager.h"
#include "menus/GUIManager2.h"
#include "menus/SceneLoadingBar.h"
#include "skills/ai/AIController.h"

namespace {

constexpr int kUpgradesPerLevel = 10;
constexpr double kLongestFight = 600;

/// The side that won the last `fight`: 0 or 1, or -1 for a round that ended with no winner.
int lastWinner = -1;

/// Times the longest spell in which a fighter is held in one place and one clip. Standing idle is a choice.
class Standstill {
public:
    void Note(const BaseCharacter& fighter) {
        const bool hasMoved = std::exchange(position, fighter.Position()) != fighter.Position();
        const bool hasActed = std::exchange(clip, fighter.currentClipName()) != fighter.currentClipName();
        seconds = hasMoved || hasActed || fighter.isIdle() ? 0 : seconds + Time::Delta();
        longest = std::max(longest, seconds);
    }

    float longest = 0;

private:
    Vec3 position;
    std::string clip;
    float seconds = 0;
};

/// Follows a round frame by frame.
class FightRecord {
public:
    void Note(const GameManager& match) {
        seconds += Time::Delta();
        for (const int team : {0, 1}) {
            const BaseCharacter& fighter = *(team == 0 ? match.char0 : match.char1);
            damageDealt[1 - team] += std::max(lastHealth[team] - fighter.health(), 0.0f);
            lastHealth[team] = fighter.health();
            standstills[team].Note(fighter);
            checksum.Note(fighter);
        }
    }

    Json Report(const GameManager& match) const {
        const int winner = match.char0Score() > 0 ? 0 : match.char1Score() > 0 ? 1 : -1;
        return Json::Object(
            {{"winner", winner},
             {"seconds", Round(seconds * 100) / 100},
             {"damage", Json::Array({RoundToInt(damageDealt[0]), RoundToInt(damageDealt[1])})},
             {"standstill", Round(std::max(standstills[0].longest, standstills[1].longest) * 100) / 100},
             {"checksum", Format("{:016x}", checksum.Value())}});
    }

private:
    float seconds = 0;
    float lastHealth[2] = {}, damageDealt[2] = {};
    Standstill standstills[2];
    FightChecksum checksum;
};

void AwaitMenus(Driver& driver) {
    if (GameManager::instance()) IngameGUIManager::instance()->Quit();
    driver.Until([] { return GUIManager2::instance() && !SceneLoadingBar::isShown; });
}

void HandBothSidesToTheComputer(GameManager& match, int level) {
    match.OnAutoClicked(true);
    for (const Ref<AIController>& controller : {match.aiCtrl, match.aiCtrl2}) controller->ApplyDifLevel(level, false);
    for (const Ref<BaseCharacter>& fighter : {match.char0, match.char1}) {
        fighter->canSkill0 = fighter->canSkill1 = fighter->canSkill2 = fighter->canShield = fighter->isTransUnlocked =
            true;
    }
}

/// Starts the fight and runs until its round begins. The first level is the computer's on both sides and the heroes'
/// level and upgrades, unless a second level gives the second hero its own. Returns both fighters' power ratings.
std::array<int, 2> BeginFight(Driver& driver, Words& words) {
    const std::string heroes[] = {words.Word(), words.Word()};
    const std::string map = words.Word();
    const int skill = words.Integer();
    const int levels[] = {skill, words.NextIsNumber() ? words.Integer() : skill};
    AwaitMenus(driver);

    const auto stats = [&](int team) {
        return HeroStats::GetLinearHeroStats(heroes[team], GameType::Training, heroes[1 - team], nullptr, 1,
                                             levels[team], levels[team] * kUpgradesPerLevel);
    };
    const std::shared_ptr<HeroStats> teams[] = {stats(0), stats(1)};
    GUIManager2::instance()->StartGame(GameType::Training, map, false, {teams[0]}, {teams[1]});
    driver.Until([] { return GameManager::instance() && GameManager::isGameStarted; });
    HandBothSidesToTheComputer(*GameManager::instance(), skill);
    return {teams[0]->powerRating, teams[1]->powerRating};
}

void Fight(Driver& driver, Words& words) {
    const std::array<int, 2> powers = BeginFight(driver, words);
    // Unseen, nothing asks for the framing: the fight as a headless run that nobody looks at plays it.
    const bool isSeen = !words.Take("unseen");
    FightRecord record;
    FramingRecord framing;
    driver.Until(
        [&] {
            record.Note(*GameManager::instance());
            if (isSeen) framing.Note();
            return GameManager::instance()->currentGameEndDelay.IsRunning();
        },
        kLongestFight);
    const Json report = record.Report(*GameManager::instance());
    lastWinner = report["winner"].ToInt();
    report.Set("power", Json::Array({powers[0], powers[1]}));
    if (isSeen) report.Set("framed", Round(framing.Share() * 1000) / 1000);
    driver.Print(report);
}

void Spar(Driver& driver, Words& words) { BeginFight(driver, words); }

void ExpectDecided(Driver&, Words&) {
    if (lastWinner < 0) Fail("the last fight ended with no winner");
}

const DriveCommand kFight("fight", "HERO HERO MAP LEVEL [LEVEL] [unseen]", Fight);
const DriveCommand kSpar("spar", "HERO HERO MAP LEVEL [LEVEL]", Spar);
const DriveCommand kExpectDecided("expect decided", "", ExpectDecided);

}  // namespace
