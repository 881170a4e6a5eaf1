/*
 * Fights a running match by feeding key events and stepping frames until the round is decided or
 * the time is up. Play loops: while the fighter cannot act it steps one frame, otherwise MakeMove
 * picks a single move from the state of both fighters. The moves end in Hold, which presses a key,
 * runs the frames and releases it, so game time passes inside a move. moves_ counts what was
 * tried, for the closing log line.
 */
#include "drive/DriveCommand.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/core/Error.h"
#include "engine/input/InputFeed.h"
#include "fighter/BaseCharacter.h"
#include "fighter/controls/CharController.h"
#include "fighter/controls/PadKeys.h"
#include "match/GameManager.h"

namespace {

constexpr double kLongestBrawl = 120;
/// Closer than this, a swing of the enemy can reach.
constexpr float kSwingReach = 4;
/// Farther than this, a charged skill is worth its time.
constexpr float kSkillRange = 6;
constexpr float kBlockSeconds = 0.4f;
constexpr float kChargeSeconds = 1;
constexpr float kBeat = 0.1f;
constexpr int kStrikesPerCombo = 3;
constexpr std::array kSkillKeys{Key::U, Key::I, Key::O};

/// Plays the player's fighter with the keys alone. The match is read only to choose the next key.
class Brawler {
public:
    explicit Brawler(Driver& driver) : driver_(driver) {}

    void Play(double seconds) {
        const int64_t firstFrame = Time::FrameCount();
        // The limit is game time in fixed steps: at a step of 0.02 s, 120 s would be 6000 frames.
        // It is checked between moves, so a move under way may run past it.
        const int64_t lastFrame = firstFrame + std::llround(seconds / Time::kFixedDelta);
        // IsDecided has to come first, because CanAct and the moves read the match, which may be
        // gone.
        while (!IsDecided() && Time::FrameCount() < lastFrame) {
            if (!CanAct()) {
                driver_.Step();
                continue;
            }
            MakeMove();
        }
        // A match that has gone also ends the loop, and then there are no fighters left to report
        // on.
        if (GameManager::instance()) {
            Log::Info(
                Format("the brawl ends after {:.2f} s, with {} health against {}; {} combos, {} blocks, {} "
                       "height changes, {} charges, {} tries at the true form",
                       (Time::FrameCount() - firstFrame) * Time::kFixedDelta, RoundToInt(Me().health()),
                       RoundToInt(Foe().health()), moves_.combos, moves_.blocks, moves_.heights, moves_.charges,
                       moves_.transformations));
        }
    }

private:
    static bool IsDecided() {
        return !GameManager::instance() || GameManager::instance()->currentGameEndDelay.IsRunning();
    }
    static bool CanAct() {
        return GameManager::isGameStarted && !GameManager::instance()->isPaused && !Me().isDead &&
               !Me().bcEnemy->isDead;
    }
    static BaseCharacter& Me() { return *GameManager::instance()->charCtrl->targetBC; }
    static BaseCharacter& Foe() { return *Me().bcEnemy; }

    // The first case that fits wins, so the order is the priority: with a full charge the fighter
    // transforms even while the enemy swings. Out of skill range with no skill ready, it falls
    // through to a combo.
    void MakeMove() {
        if (Me().ultiCharge() >= 1 && !Me().isOnTrans) return Transform();
        if (IsFoeSwinging() && CanBlock()) return Block();
        if (Me().heightLevel() != Foe().heightLevel()) return MatchHeight();
        if (Me().DistanceToEnemy() > kSkillRange) {
            if (const std::optional<int> slot = ReadySkill()) return Charge(*slot);
        }
        Combo();
    }

    static bool IsFoeSwinging() {
        const std::string_view clip = Foe().currentClipName();
        // A heavy attack is known by its flag, whatever its clip is called. A swing at a distance
        // of 4 or more is ignored.
        const bool isSwinging = Contains(BaseCharacter::clipNames_Attack, clip) ||
                                Contains(BaseCharacter::clipNames_AttackT, clip) || Foe().isUsingHeavyAttack;
        return isSwinging && Me().DistanceToEnemy() < kSwingReach;
    }

    /// The shield goes up only from standing or dashing; in the middle of a combo it is too late.
    static bool CanBlock() {
        const std::string_view clip = Me().currentClipName();
        return Contains(BaseCharacter::idleClipNames, clip) || Contains(BaseCharacter::dashClipNames, clip);
    }

    void Transform() {
        ++moves_.transformations;
        Press(Key::L);
    }

    void Block() {
        ++moves_.blocks;
        Hold(Key::Space, kBlockSeconds);
    }

    void MatchHeight() {
        ++moves_.heights;
        Press(Me().heightLevel() < Foe().heightLevel() ? Key::W : Key::S);
    }

    /// The first skill that is there, cooled down and paid for.
    static std::optional<int> ReadySkill() {
        const BaseCharacter& me = Me();
        const std::array unlocked{me.canSkill0, me.canSkill1, me.canSkill2};
        for (int slot = 0; slot < BaseCharacter::kSkillSlots; ++slot) {
            const SkillData* skill = me.GetSkillDataAt(slot, false);
            // The null test comes before ManaCost, which needs the skill. Lower slots win when
            // several are ready.
            if (unlocked[slot] && skill && !me.CheckSkillCoolingDown(me.GetSkillIdAt(slot, false)) &&
                me.mana() >= me.ManaCost(*skill)) {
                return slot;
            }
        }
        return std::nullopt;
    }

    void Charge(int slot) {
        ++moves_.charges;
        Hold(kSkillKeys[slot], kChargeSeconds);
    }

    /// Breaks off when the enemy swings back.
    void Combo() {
        ++moves_.combos;
        Press(Key::J);
        // The first strike is unconditional, and up to two more follow. Each press runs frames, so
        // the state is asked again before the next; a combo cut short still counts as one.
        for (int strike = 1; strike < kStrikesPerCombo && CanAct() && !IsFoeSwinging(); ++strike) Press(Key::J);
    }

    // kShortestPress is in frames; RunFor turns the seconds back into that number.
    void Press(Key key) { Hold(key, PadKeys::kShortestPress * Time::kFixedDelta); }

    /// Then waits a beat, as a player would.
    void Hold(Key key, float seconds) {
        InputFeed::KeyDown(key);
        driver_.DeliverInput();
        RunFor(seconds);
        // Sent even when RunFor stopped early, or the key would stay down after the round.
        InputFeed::KeyUp(key);
        driver_.DeliverInput();
        RunFor(kBeat);
    }

    /// Stops early once the round is decided.
    void RunFor(float seconds) {
        // Rounds to whole frames, so 0.4 s at a step of 0.02 s is 20. Once the round is decided it
        // runs none.
        for (int64_t frames = std::llround(seconds / Time::kFixedDelta); frames > 0 && !IsDecided(); --frames) {
            driver_.Step();
        }
    }

    Driver& driver_;
    struct {
        int combos = 0, blocks = 0, heights = 0, charges = 0, transformations = 0;
    } moves_;
};

void Brawl(Driver& driver, Words& words) {
    const double limit = words.NumberOr(kLongestBrawl);
    // Without a match Play would return at once and log nothing, so the command fails here
    // instead.
    if (!GameManager::instance()) Fail("no match is running");
    Brawler(driver).Play(limit);
}

const DriveCommand kBrawl("brawl", "[LIMIT]", Brawl);

}  // namespace
