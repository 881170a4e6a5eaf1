#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Maths.h"

class Json;

/// How the aim is followed while a skill charges.
enum class TrackType { None, Vertical, Horizontal };

/// One entry of the skills table. It is read once at start-up and then shared, unchanged, by all who use the skill.
/// Times are seconds and distances world units; "mult" is the charge multiplier, which starts at 1.
struct SkillData {
    /// Throws when a required key is missing or a value has the wrong type.
    static SkillData FromJson(const Json& entry);

    /// Also names the projectile's template and the charge effect.
    std::string id;
    /// "throw", "kame", "bomb", "disc", "ulti", "shield" or "break".
    std::string type;
    bool isUlti = false;
    float mana = 0;
    float cooldown = 0;
    /// On a hero's shield blast: how long the true form lasts.
    float transformDur = 0;
    Color accentColor = kClear;

    // Charging and aiming.
    float multPerSec = 0;
    float maxMult = 0;
    bool isInstantMax = false;
    bool hasChargeEffect = true;
    bool useProjectileAsCore = false;
    bool requireWeapon = false;
    bool trackable = false;
    TrackType trackType = TrackType::None;
    /// "kame" or "throw" to be aimed like that type; usually empty.
    std::string trackOverride;
    float trackingSpeed = 0;
    float trackingLossPerMult = 0;
    float minCastDist = 3;
    float autoAimOffsetRadius = 0;
    bool snapTargetToLevels = false;
    bool hideIndicator = false;

    // Release.
    float castTime = 0;
    bool waitForFireEvent = false;
    bool spawnProjOnAnimFinish = false;
    /// When not zero, the projectile appears this far from its place as the cast pose begins.
    Vec3 prelaunchOffset{0};
    float fireFinishingTime = 0;
    bool isFireFinishingTimeMult = false;
    float spread = 0;
    float spreadPerMult = 0;

    // Flight.
    float moveSpeed = 0;
    float rayHeight = 0;
    /// A beam that does not travel.
    bool isInstant = false;
    bool isTeleport = false;
    bool stopOnTarget = false;
    bool isHorizontalBomb = false;
    bool ignoreWalls = false;
    bool carryOwner = false;
    Vec2 carryOwnerOffset{0};

    // Pellets come in `pelletLevel` waves.
    int pelletLevel = 0;
    int pellets = 0;
    /// 0 is never.
    int pelletsToKnockdown = 0;
    float pelletDelay = 0;
    float pelletKnockdownFlyMult = 1;

    // Hits.
    float damage = 0;
    /// Share of the target's maximum mana.
    float burnMana = 0;
    float vampireRate = 0;
    float vampireChance = 0;
    /// Share of the damage that the owner gains as mana.
    float manaVampire = 0;
    bool forceCrit = false;
    bool knockdownCrit = false;
    bool backstabCrit = false;
    bool canKnockdown = true;
    bool canBeamPierceShield = true;
    bool canPierceOnGround = false;
    bool addsOwnerUltiCharge = true;
    float ultiChargeAddRate = 1;

    // Hints for the computer's fighters.
    float safeCastOffset = 0;
    /// The multiplier to charge to; negative for no preference.
    float aiPreferMult = -1;
    bool canBlock = true;
};
