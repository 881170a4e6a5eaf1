/*
 * Once the game has started, each frame runs the countdowns, follows the fighters unless a
 * close-up holds the view, and adds any shake on top. `OnHit` starts a close-up by raising
 * `hitLevel`, which suspends `Follow` until `EndCloseUp` clears it. Zooms here pass through
 * `ZoomTo`, which sets the camera size at once or hands it to the tween. The static view tests
 * read the camera's current place and size, so zooms and shakes change their answers.
 */
#include "match/camera/CameraFollow.h"

#include "engine/Engine.h"
#include "engine/animation/TweenCameraSize.h"
#include "engine/render/Camera.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"

REGISTER_BEHAVIOUR(CameraFollow);

namespace {

constexpr std::array kSizeByLevel{GameManager::minCamSize, GameManager::medCamSize, GameManager::maxCamSize};
constexpr float kLevelChangeSeconds = 0.3f;
constexpr float kCloseUpReturnSeconds = 0.2f;
constexpr float kHitTimeScale = 0.1f;
constexpr float kHitSlowSeconds = 0.5f;

float ClampHeight(float y) { return Clamp(y, GameManager::minCamHeight, GameManager::maxCamHeight); }

}  // namespace

void CameraFollow::Describe(Fields& fields) {
    REQUIRED_FIELDS(twnAlpha_camDim);
    OPTIONAL_FIELDS(followSpeed);
}

void CameraFollow::OnCreate() {
    instance_ = this;
    oriPos = targetPos = Position();
    cam = Get<Camera>();
    twnOSize = Get<TweenCameraSize>();
}

void CameraFollow::OnFrame() {
    if (!GameManager::isGameStarted) return;
    if (dimLifeTime.Expires(Time::Delta())) Dim(false, dimDur);
    if (!isInAction()) Follow();
    // Checked after the follow step, so following resumes only in the next frame.
    if (currentHitEffectTime.Expires(Time::Delta())) EndCloseUp();
    if (currentShakeTimer > 0) Shake();
}

void CameraFollow::ResetView() {
    // Must match the medium size set below, since `ZoomToLevel` skips a level that it believes is
    // already set.
    zoomLevel = 1;
    targetPos = oriPos;
    ZoomTo(oriPos, GameManager::medCamSize, 0);
}

void CameraFollow::ZoomTo(Vec3 position, float zoomSize, float dur, bool updatePos) {
    if (updatePos) SetPosition(WithZ(Flat(position), Position().z));
    if (dur <= 0) {
        // A tween still running would overwrite the size set next.
        twnOSize->Stop();
        cam->size = zoomSize;
        return;
    }
    twnOSize->from = cam->size;
    twnOSize->to = zoomSize;
    twnOSize->duration = dur;
    twnOSize->Restart();
}

void CameraFollow::ZoomToLevel(int level) {
    // `Follow` asks for a level every frame; without this test the tween would restart each time.
    if (zoomLevel == level) return;
    ZoomTo(Position(), At(kSizeByLevel, level), kLevelChangeSeconds);
    zoomLevel = level;
}

Vec2 CameraFollow::Midpoint() const {
    return Flat(GameManager::instance()->char0->Position() + targetEnemy->Position()) / 2.0f;
}

void CameraFollow::Follow() {
    const GameManager& match = *GameManager::instance();
    const float playerX = match.char0->Position().x;
    const bool isFarApart = std::abs(playerX - targetEnemy->Position().x) >= GameManager::charDistanceThreshold;
    if (isFarApart || match.char0->isFlying() || match.char1->isFlying()) {
        ZoomToMax();
    } else {
        ZoomToMedium();
    }

    const Vec2 middle = Midpoint();
    const float reach = GameManager::maxCharDistance / 2;
    // Keeps the player within reach of the centre: with a reach of 5, a player at 0 and an enemy
    // at 14 give a middle of 7, cut to 5.
    targetPos = {Clamp(middle.x, playerX - reach, playerX + reach), ClampHeight(middle.y), Position().z};
    // Covers a share of the remaining gap, so the camera slows as it arrives: at speed 4, a 0.02 s
    // frame covers 8%.
    if (!Near(Position(), targetPos)) SetPosition(Lerp(Position(), targetPos, Time::Delta() * followSpeed));
}

void CameraFollow::OnHit(Vec3, bool sloMo, bool heavy) {
    // A light hit never lowers the level: after a heavy one it stays 7, which takes 0.7 off the
    // closest size, against 0.2 at level 2.
    hitLevel = heavy ? maxHitLevel : std::max(hitLevel, minHitLevel);
    currentHitEffectTime = hitEffectTime;
    ZoomTo(WithZ(Midpoint()), GameManager::minCamSize - hitZoomIncrRate * static_cast<float>(hitLevel), 0);
    if (sloMo) GameManager::instance()->PlaySlowMotionEffect(kHitTimeScale, kHitSlowSeconds);
}

void CameraFollow::EndCloseUp() {
    hitLevel = 0;
    // `OnHit` leaves `zoomLevel` alone, so it still names the size to return to.
    ZoomTo(Position(), At(kSizeByLevel, zoomLevel), kCloseUpReturnSeconds, false);
}

void CameraFollow::ShakeCamera(float shakePwr, float shakeDur) {
    shakeAmount = shakePwr;
    shakeTimer = currentShakeTimer = shakeDur;
}

void CameraFollow::Shake() {
    // Fighters ask what is in view, so a shake bears on the rules and draws from their stream.
    const Vec2 offset = Random::Game().InUnitCircle() * (shakeAmount * currentShakeTimer / shakeTimer);
    Vec3 position = Position() + WithZ(offset);
    if (!isInAction()) position.y = ClampHeight(position.y);
    SetPosition(position);
    // Real time, so that a hit's slow motion does not stretch the shake.
    currentShakeTimer -= Time::RealDelta();
}

void CameraFollow::Dim(bool isDimmed, float transitionDur, float lifeTime) {
    twnAlpha_camDim->duration = isDimmed ? 0 : transitionDur;
    twnAlpha_camDim->Play(isDimmed);
    // Only dimming arms the countdown that fades the stage back; the defaults give 0.05 + 0.2 =
    // 0.25 s.
    if (!isDimmed) return;
    dimDur = transitionDur;
    dimLifeTime = transitionDur + lifeTime;
}

float CameraFollow::GetCamHeight() const { return 2 * cam->size; }

float CameraFollow::GetCamWidth() const { return cam->Aspect() * GetCamHeight(); }

bool CameraFollow::IsOutsideCam(Vec2 position, Vec2 offset) {
    return IsOutsideCamHorizontal(position, offset) || IsOutsideCamVertical(position, offset);
}

bool CameraFollow::IsOutsideCamHorizontal(Vec2 position, Vec2 offset) {
    // With a view 16 wide and an offset of 1, a point is outside when more than 9 from the centre.
    return std::abs(position.x - instance()->Position().x) > offset.x + instance()->GetCamWidth() / 2;
}

bool CameraFollow::IsOutsideCamVertical(Vec2 position, Vec2 offset) {
    return std::abs(position.y - instance()->Position().y) > offset.y + instance()->GetCamHeight() / 2;
}

bool CameraFollow::isOutsideViewport(const Box& bounds) const {
    const Box view = cam->View();
    return bounds.max.x < view.min.x || bounds.min.x > view.max.x;
}
