/*
 * Names the player's and the match's deeds that a lesson step can wait for, so that the lesson
 * table can give them as text and the code can compare them as values.
 */
#pragma once

#include "engine/core/Enum.h"

/// What a step of an in-match tutorial can wait for. The tutorial table names them.
enum class TutorialAction {
    // Also stands for no step waiting: a dialog without an action gets it.
    None,
    MoveBackward,
    MoveForward,
    MoveUp,
    MoveDown,
    SelectSkill1,
    FireSkill1Quick,
    FireSkill1Full,
    SelectSkill2,
    FireSkill2Full,
    Hit3Times,
    SelectSkill3,
    FireSkill3Full,
    UseShield,
    UseBlock,
    ApproachMelee,
    AttackMelee,
    ApproachHeavy,
    UseHeavy,
    SelectControl,
    UseTrans,
    UseSpecialAbility,
    ChargeUlti,
    FireSkill2Quick,
    FireSkill3Quick,
    EnemyTransform,
    WaitTillEnemyDies,
    SpawnReaper,
    ActivateReaper,
    DestroyPortal
};
// ParseEnum turns a dialog's text into a value through these names, so a new action belongs in
// both lists.
ENUM_NAMES(TutorialAction, None, MoveBackward, MoveForward, MoveUp, MoveDown, SelectSkill1, FireSkill1Quick,
           FireSkill1Full, SelectSkill2, FireSkill2Full, Hit3Times, SelectSkill3, FireSkill3Full, UseShield, UseBlock,
           ApproachMelee, AttackMelee, ApproachHeavy, UseHeavy, SelectControl, UseTrans, UseSpecialAbility, ChargeUlti,
           FireSkill2Quick, FireSkill3Quick, EnemyTransform, WaitTillEnemyDies, SpawnReaper, ActivateReaper,
           DestroyPortal);
