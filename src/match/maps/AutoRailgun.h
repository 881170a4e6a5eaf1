#pragma once

#include "match/maps/HazardFighter.h"

class Camera;
class Sprite;
class SpriteRenderer;

/// A turret on neither side that cannot be hurt and keeps firing its fully charged beam at the player's fighter.
/// When it fires from far outside the view, an inset picture shows it until the next charge.
class AutoRailgun : public HazardFighter {
public:
    /// Takes the stats of the enemy's hero, and begins to shoot.
    void Spawn() override;
    void StartChargingMedium() override;
    void ReleaseMedium(bool autoAim) override;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

private:
    void AllowBeamOnly();
    void RestrictAIToBeam();
    void ShowInset(bool isShown);

    Ref<Camera> camRailgun;
    Ref<Sprite> sprLaserTrack, sprLaserFire;
    Ref<SpriteRenderer> aimLaser;
};
