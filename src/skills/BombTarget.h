#pragma once

#include <vector>

#include "engine/core/Countdown.h"
#include "engine/scene/Behaviour.h"

class BaseCharacter;
class SpriteRenderer;
class TweenAlpha;
class TweenPosition;

/// The mark on the ground where one side's bomb will fall. Its two halves part as the charge grows.
/// It stays active for the whole match and hides by fading.
class BombTarget : public Behaviour {
public:
    Ref<BaseCharacter> owner;
    /// Seconds that it stays once the drop begins.
    float lifeTime = 0.7f;
    Countdown currentLifeTime;
    bool isTracking = false;
    float mult = 1, maxMult = 3;
    /// The left half, then the right.
    std::vector<Ref<SpriteRenderer>> srs;
    std::vector<Ref<TweenAlpha>> twnDropDelayAlpha;
    std::vector<Ref<TweenPosition>> twnDropDelayPos;
    Vec3 targetLeft{0}, targetRight{0};

    void StartTracking(bool visible);
    void SetMult(float newMult);
    /// The animation has its own length, whatever the delay.
    void PlayAnimDropDelay(float delay);
    void Hide();
    void StopAnimDelay();

    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnFrame() override;

private:
    void SetAlpha(float alpha);
};
