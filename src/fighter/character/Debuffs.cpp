/*
 * Puts one main debuff at a time on a fighter and runs it until it ends. SetDebuff decides whether
 * a new one is accepted, starts its timer and effect, and then rolls for fear and freezing or
 * applies the slowdown of cold. AdvanceDebuff, called each frame while the round runs, counts
 * down, deals damage over time and cleans up once. Fear shares the debuff bar and has its own
 * timer, so the bar is left alone while fear lasts.
 */
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/particles/Particles.h"
#include "fighter/AttackBox.h"
#include "fighter/BaseCharacter.h"
#include "fighter/Emitters.h"
#include "match/GameManager.h"
#include "match/hud/CharHud.h"
#include "match/maps/EnvironmentManager.h"
#include "menus/ProgressBar.h"

namespace {
constexpr float kBloodPoisonResistance = 0.75f;
constexpr Color kCurseOutline{0.7529412f, 0, 1, 1};
constexpr int kCurseTextSize = 80;

/// Each level adds the chance once more.
bool RollByLevel(float chance, int level) { return chance * static_cast<float>(level + 1) >= Random::Game().Value(); }

// Levels 0 and 1 show the bare name; level 3 adds a yellow x3.
std::string Label(const Json& debuff, int level) {
    const std::string name = debuff["name"].ToString();
    return level < 2 ? name : Format("{} <color=yellow>x{}</color>", name, level);
}
}  // namespace

void BaseCharacter::SetDebuff(int level, const std::string& type, const Ref<AttackBox>& sourceAtk, float buffDur) {
    // A weaker level is refused, while an equal one may refresh or replace the running debuff.
    if (isProtected || ResistsDebuff(type) || level < currentDebuffLevel) return;
    currentDebuffLevel = level;
    const Json record = ConfigManager::CONFIG_SKILLS["debuff"][type];
    const bool isReplacing = _currentDebuffDur.IsRunning();
    if (isReplacing && sourceAtk) {
        // An equal priority is enough to replace the running debuff. A call without a source
        // attack skips this comparison.
        const int priority = std::max(sourceAtk->debuffPrioOverride, record["priority"].ToInt());
        if (priority < debuffData["priority"].ToInt()) return;
    }

    // Has to be read before currentDebuffType is overwritten, or a renewed curse could not be told
    // from a first one.
    const bool wasCursed = isReplacing && currentDebuffType == "Cursed";
    currentDebuffType = type;
    debuffData = record;
    // Fear and ice keep their own text on display, so the name appears only when neither is
    // active.
    if (!_curFearDur.IsRunning() && !IsFrozen())
        ShowCondition(Label(record, level), GameManager::instance()->colorDebuffBar);
    // A buffDur of zero or less falls back to the record's duration: 4 seconds with a multiplier
    // of 0.5 last 2. The maximum must be set before the timer, which divides by it to fill the
    // bar.
    maxDebuffDur = (buffDur > 0 ? buffDur : record["duration"].ToFloat()) * debuffDurationMult;
    SetCurrentDebuffDur(maxDebuffDur);
    ShowDebuffEffect();

    if (canBeFear) RollFear(wasCursed);
    if (heroClass != HeroClass::TOXIC && record.ContainsKey("frozenChance")) RollFreeze();
    if (type == "Cold") SlowByCold();
}

bool BaseCharacter::ResistsDebuff(const std::string& type) const {
    if (type == "Cold") return heroClass == HeroClass::TOXIC;
    // BLOOD fighters shrug off poison in about three of four attempts, with a fresh roll for each
    // one.
    return type == "Poisoned" && heroClass == HeroClass::BLOOD && Random::Game().Value() < kBloodPoisonResistance;
}

void BaseCharacter::ShowDebuffEffect() {
    // A reference into the cache, so whatever PlayBodyEffect puts there is found again the next
    // time this type strikes.
    Ref<Particles>& effect = effectDebuffCache[currentDebuffType];
    if (effectDebuff != effect) SetPlaying(effectDebuff, false);
    PlayBodyEffect(effect, currentDebuffType);
    effectDebuff = effect;
}

void BaseCharacter::RollFear(bool wasCursed) {
    if (currentDebuffType == "Cursed") {
        if (!wasCursed) {
            GameManager::instance()->ShowMessageEffectAt(MarkerPosition(), "CURSED", kWhite, kCurseTextSize,
                                                         kCurseOutline, 3);
        }
        // Cursed fear needs no roll and lasts as long as the debuff itself.
        maxFearDur = _currentDebuffDur;
        SetCurFearDur(maxFearDur);
        SetFear(false);
    } else if (debuffData.ContainsKey("fearChance")) {
        const float seconds = debuffData["fearDur"].ToFloat();
        // The chance grows with level: 0.2 at level 2 is 0.6. A fear that is not longer than the
        // time still left changes nothing, so 2 seconds do not cut short 3.
        if (RollByLevel(debuffData["fearChance"].ToFloat(), currentDebuffLevel) && seconds > _curFearDur) {
            maxFearDur = seconds;
            SetCurFearDur(seconds);
        }
        // Applies to fear still running from an earlier hit too, even when this roll failed.
        if (_curFearDur.IsRunning()) SetFear(true);
    }
}

void BaseCharacter::RollFreeze() {
    // A sub-zero opponent uses a chance of 1 and so freezes at any level. A failed roll passes the
    // off value instead of a duration.
    const float chance = bcEnemy->isSubZero ? 1 : debuffData["frozenChance"].ToFloat();
    ApplyDebuff_Frozen(RollByLevel(chance, currentDebuffLevel) ? debuffData["frozenDur"].ToFloat() : Countdown::kOff);
}

void BaseCharacter::SlowByCold() {
    float slowdown = debuffData["slowRate"].ToFloat();
    if (heroClass == HeroClass::FIRE) slowdown *= ConfigManager::CONFIG_Game["iceSlowFireRate"].ToFloat();
    if (EnvironmentManager::CurrentPlanetType() == PlanetType::ICE) slowdown *= ConfigManager::planetBonus_Ice_Cold;
    // With a slowRate of 0.3 and an iceSlowFireRate of 0.5, a FIRE fighter loses 0.15 and animates
    // at 0.85 of its speed. An ice planet scales the loss before this step.
    animDebuffRate = 1 - slowdown;
    ApplyAnimSpeed(-1);
}

void BaseCharacter::SetCurrentDebuffDur(float seconds) {
    const bool isRunning = seconds > 0;
    // Plays the fade only when the debuff starts or ends, not on each frame's countdown. It must
    // run before the timer is overwritten, as it compares with the old state.
    if (hud && isRunning != _currentDebuffDur.IsRunning()) hud->twnAlpha_debuff->Play(isRunning);
    _currentDebuffDur = seconds;
    if (hud && !_curFearDur.IsRunning()) hud->progDebuff->SetProgress(isRunning ? seconds / maxDebuffDur : 0);
    if (!isRunning) currentDebuffLevel = 0;
}

void BaseCharacter::AdvanceDebuff(float dt) {
    if (_currentDebuffDur.IsRunning()) {
        SetCurrentDebuffDur(_currentDebuffDur - dt);
        if (debuffData.ContainsKey("hpPerSecond")) TakeDamageOverTime(dt);
    } else if (_currentDebuffDur.IsDue()) {
        SetCurrentDebuffDur(Countdown::kOff);
        currentDebuffType.clear();
        SetPlaying(effectDebuff, false);
        animDebuffRate = 1;
        ApplyAnimSpeed(-1);
    }
}

void BaseCharacter::TakeDamageOverTime(float dt) {
    // Restarts the pause first, so health does not regenerate during the debuff even when the
    // floor below already stops the damage.
    currentGenHPDelay = genHPDelay;
    if (_health <= ConfigManager::minDoThealth || isCarried) return;
    const float spell = bcEnemy->FinalStat(HeroStatId::Spell);
    // A negative hpPerSecond takes health away: -5 at level 2 is -10 per second before the other
    // factors. Level 0 gives no change, which includes the tick that ends the debuff.
    float change = debuffData["hpPerSecond"].ToFloat() * static_cast<float>(currentDebuffLevel) *
                   ConfigManager::ApplyResistOnSpell(FinalStat(HeroStatId::Resist), spell) * dt *
                   (1 - prDiffResistBonus) * ConfigManager::globalDamageMult * bcEnemy->damageDealtMult *
                   damageTakenMult;
    if (EnvironmentManager::CurrentPlanetType() == PlanetType::TOXIC) change *= ConfigManager::planetBonus_Toxic_DoT;
    change += change * spell * ConfigManager::toxicSpellBonus;
    // The clamp keeps this damage from taking health below minDoThealth.
    SetHealth(Clamp(_health + change, ConfigManager::minDoThealth, maxHealth));
    AddToScore(std::abs(change));
}

void BaseCharacter::Purge() {
    // Sets zero rather than the off value, which leaves the cleanup of effect and animation speed
    // to the next AdvanceDebuff.
    SetCurrentDebuffDur(0);
    if (IsFrozen()) SetCurFrozenDur(0);
    if (_curFearDur.IsRunning()) SetCurFearDur(0);
    GameManager::instance()->ShowMessageEffectAt(Position(), "PURGED", kClear, -1, kClear, 1);
}
