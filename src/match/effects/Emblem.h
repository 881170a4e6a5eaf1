#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"

class BaseCharacter;
class Particles;
class Tween;
class TweenColor;

/// The glowing badge that floats beside a fighter who wears an emblem. When its owner loses, it flies to the winner
/// or bursts.
class Emblem : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

    /// Attaches the badge to the fighter on `target`.
    void Init(const std::string& id, const Ref<SceneObject>& target);
    void SetColor(Color color) const;
    void Capture();
    /// Does nothing while the badge is hidden with a benched fighter.
    void Explode();

    std::string emblemId;
    Ref<BaseCharacter> owner;
    /// The picture, its glow, and the emitter that leads them.
    Ref<Particles> psrEmblem, psrEmblemG, ps;
    Ref<Tween> twnPosH, twnPosV;
    Ref<TweenColor> twnColor;
    Color colorAlive;
    Ref<SceneObject> prefabExplosion, effectExplosion;
    bool isDead = false;
    bool isOwnerChanged = false;

private:
    Vec3 Goal() const;
    void SetHovering(bool hovering) const;
    void Burst();
};
