#pragma once

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "match/tutorial/TutorialAction.h"

class AIController;
class AnalogControlV2Right;
class BaseCharacter;
class GameManager;
class SceneObject;
class TutorialManager;

/// Arranges the running match for one step of a tutorial: what the player may do, what the opponent does, and where
/// the mask and the hand point. It holds the fighters of this moment, so make one for each use.
class LessonStage {
public:
    explicit LessonStage(TutorialManager& lessons);

    /// Leaves the player nothing to do, and stops the computer.
    void CloseGates() const;
    void FocusManaBar() const;
    /// Opens what the action needs.
    void Prepare(TutorialAction action) const;
    /// Lets the match answer the action that was awaited. Returns the game seconds until the next step; 0 for at once.
    float Conclude(TutorialAction action) const;
    /// The controls drop a press of block made while the hero could not block; the block lesson takes the key still
    /// held as soon as the hero can.
    void TakeHeldBlock() const;
    /// The energy lesson's bar also fills with time, so that the lesson ends even when nothing lands either way.
    /// Tells whether the bar is full.
    bool ChargeUltiOnItsOwn(float seconds) const;

private:
    void PrepareMovement(TutorialAction action) const;
    void PrepareSkills(TutorialAction action) const;
    void PrepareCloseCombat(TutorialAction action) const;
    void PrepareTrueForm(TutorialAction action) const;
    void PrepareFinale(TutorialAction action) const;

    /// The beam's two lessons hear of each beam that reaches the opponent: one at full power ends the first, and
    /// three end the second.
    void HearBeamHits() const;
    void PrepareVolley(bool isCharged) const;
    void PrepareSonicBlast() const;
    void PrepareBlock() const;
    void PrepareChargeUlti() const;
    void PrepareSpecialAbility() const;
    void DashOnlyTo(float x) const;
    void GroundFoe() const;
    void AimFoeBomb() const;
    void ChargeFoeBomb() const;
    void KeepFoeAtRange(bool shoots) const;
    /// Its plain throw only, right away or once the player has had that many seconds.
    void StartFoeShooting(float after = 0) const;
    void UnleashReaper() const;
    void StartFreeFight(float playerRegeneration) const;
    void SpawnReaper() const;

    void Focus(Vec3 position, Vec2 size = Vec2(200), Vec3 offset = Vec3(0)) const;
    void FocusAround(const SceneObject& bar) const;
    Vec3 LeftPadCentre() const;
    Vec3 LeftPadButton(int id) const;
    void PointAlongLeftPad(float direction) const;

    TutorialManager& tutorial;
    GameManager& match;
    BaseCharacter& player;
    BaseCharacter& foe;
    AIController& ai;
    AnalogControlV2Right& pad;
};
