#pragma once

#include "engine/core/Countdown.h"
#include "engine/scene/Behaviour.h"

class Camera;
class Tween;
class TweenCameraSize;

/// The camera of a match. While a round runs it keeps the player's fighter and `targetEnemy` in view, widens when they
/// part or fly, jumps into a close-up on a hit, shakes, and dims the stage.
class CameraFollow : public Behaviour {
public:
    static Ref<CameraFollow> instance() { return instance_; }
    static inline Ref<CameraFollow> instance_;
    /// The size taken off the closest zoom for each hit level, and the game seconds that a close-up lasts.
    static constexpr float hitZoomIncrRate = 0.1f, hitEffectTime = 0.3f;
    static constexpr int minHitLevel = 2, maxHitLevel = 7;

    Ref<Camera> cam;
    /// Its `to` is the size being zoomed to.
    Ref<TweenCameraSize> twnOSize;
    Ref<SceneObject> targetEnemy;
    Vec3 oriPos, targetPos;
    /// 0 is the closest and 2 the widest.
    int zoomLevel = 1;
    int hitLevel = 0;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

    /// Back to where a round begins.
    void ResetView();
    void ZoomTo(Vec3 position, float zoomSize, float dur = 0.5f, bool updatePos = true);
    void ZoomToMin() { ZoomToLevel(0); }
    void ZoomToMedium() { ZoomToLevel(1); }
    void ZoomToMax() { ZoomToLevel(2); }
    void OnHit(Vec3 position, bool sloMo = false, bool heavy = false);
    /// Lasts `shakeDur` real seconds, and replaces a running shake.
    void ShakeCamera(float shakePwr, float shakeDur);
    /// Dims at once, and fades back by itself over `transitionDur` after both times have passed.
    void Dim(bool isDimmed, float transitionDur = 0.05f, float lifeTime = 0.2f);
    /// A close-up is running.
    bool isInAction() const { return hitLevel > 0; }

    float GetCamHeight() const;
    float GetCamWidth() const;
    /// `offset` widens the view on each side.
    static bool IsOutsideCam(Vec2 position, Vec2 offset);
    static bool IsOutsideCamHorizontal(Vec2 position, Vec2 offset);
    static bool IsOutsideCamVertical(Vec2 position, Vec2 offset);
    /// Whether these world bounds lie wholly left or right of the screen.
    bool isOutsideViewport(const Box& bounds) const;

private:
    void ZoomToLevel(int level);
    Vec2 Midpoint() const;
    void Follow();
    void EndCloseUp();
    void Shake();

    Ref<Tween> twnAlpha_camDim;
    float followSpeed = 4;
    Countdown currentHitEffectTime, dimLifeTime;
    float shakeAmount = 0, shakeTimer = -1, currentShakeTimer = -1;
    float dimDur = 0.05f;
};
