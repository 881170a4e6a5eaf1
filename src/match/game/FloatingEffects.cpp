#include "data/PoolManager.h"
#include "data/helpers/SceneHelpers.h"
#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/animation/TweenPosition.h"
#include "engine/animation/TweenScale.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "match/GameManager.h"

namespace {

constexpr float kWorldRise = 0.5f, kScreenRise = 50;
constexpr int kMostTilt = 20;
/// World units within which a new marker falls on one of its kind still shown.
constexpr float kSameSpot = 1;
/// Screen pixels kept between a new damage number and those still shown, and the most times that it steps aside.
constexpr float kNumberGap = 6;
constexpr int kMostNumberSteps = 8;
/// The highest that a lifted number may reach: under the top bars, with room for its rise.
constexpr float kHighestNumberTop = kScreenHeight - 120 - kScreenRise;

/// Plays an effect's pop and rise from `place`.
void Launch(const Ref<SceneObject>& effect, Vec3 place, float rise) {
    effect->SetPosition(place);
    effect->Get<TweenAlpha>()->Restart();
    effect->Get<TweenScale>()->Restart();
    const Ref<TweenPosition> drift = effect->Get<TweenPosition>();
    drift->from = drift->Value();
    drift->to = drift->from + kUp * rise;
    drift->Restart();
}

Ref<SceneObject> Float(const char* name, const Ref<SceneObject>& container, Vec3 place, float rise) {
    const Ref<SceneObject> effect = PoolManager::GetObject(std::string("Prefabs/Effects/") + name);
    effect->SetParent(container);
    ZeroToParent(effect, false);
    Launch(effect, place, rise);
    return effect;
}

/// A marker of the kind of `name` still shown within `kSameSpot` of `place`.
Ref<SceneObject> ShownNear(const Ref<SceneObject>& container, const char* name, Vec3 place) {
    const Ref<SceneObject> kind = PoolManager::GetTemplate(std::string("Prefabs/Effects/") + name);
    for (const Ref<SceneObject>& shown : container->Children()) {
        if (shown->IsActive() && shown->Name() == kind->Name() &&
            glm::distance(Flat(shown->Position()), Flat(place)) < kSameSpot)
            return shown;
    }
    return nullptr;
}

void Tilt(const Ref<SceneObject>& effect) {
    effect->SetLocalEuler({0, 0, Random::Cosmetic().Int(-kMostTilt, kMostTilt)});
}

/// A marker where one of its kind still shows pops that one again where it stands, rather than drawing a second
/// over it: a run of misses or a burst of crits reads as one word.
void MarkWorld(const char* name, Vec3 pos) {
    const Ref<SceneObject>& container = GameManager::instance()->critContainer;
    const Vec3 place = pos + kUp * GameManager::globalEffectOffsetY;
    if (const Ref<SceneObject> shown = ShownNear(container, name, place))
        return Launch(shown, shown->Position(), kWorldRise);
    Tilt(Float(name, container, place, kWorldRise));
}

Ref<SceneObject> MarkScreen(const char* name, Vec3 pos) {
    const Vec2 onScreen = Camera::Main()->WorldToScreen(Flat(pos + kUp * GameManager::globalEffectOffsetY));
    return Float(name, GameManager::instance()->floatingTextContainer, WithZ(onScreen), kScreenRise);
}

Box TextBox(const Text& text) { return Box::Around(Flat(text.Position()), {text.PreferredWidth(), text.FontSize()}); }

/// The first shown text, other than `text`, that `box` touches.
Ref<Text> TouchedText(const Text& text, const Box& box) {
    for (const Ref<SceneObject>& other : GameManager::instance()->floatingTextContainer->Children()) {
        const Ref<Text> shown = other->Get<Text>();
        if (shown && shown != &text && other->IsActive() && TextBox(*shown).Intersects(box)) return shown;
    }
    return nullptr;
}

/// Above the number touched, or beside it where above would reach the top bars.
Box NextClearPlace(const Box& box, const Box& touched) {
    const Box above = Box::Around({box.Centre().x, touched.max.y + kNumberGap + box.Extents().y}, box.Size());
    if (above.max.y <= kHighestNumberTop) return above;
    const float right = touched.max.x + kNumberGap + box.Extents().x;
    const float x = right + box.Extents().x <= kScreenWidth ? right : touched.min.x - kNumberGap - box.Extents().x;
    return Box::Around({x, box.Centre().y}, box.Size());
}

/// Lifts a new number clear of any that it would cover, so that each of a quick run of hits reads on its own.
void StepClear(Text& number) {
    Box box = TextBox(number);
    for (int step = 0; step < kMostNumberSteps; ++step) {
        const Ref<Text> touched = TouchedText(number, box);
        if (!touched) break;
        box = NextClearPlace(box, TextBox(*touched));
    }
    const Vec2 lift = box.Centre() - Flat(number.Position());
    if (lift == Vec2(0)) return;
    // The drift runs in the container's own units, which a scaled canvas makes other than screen pixels.
    const Vec3 before = number.Object()->LocalPosition();
    number.Object()->SetPosition(number.Position() + WithZ(lift));
    const Vec3 localLift = number.Object()->LocalPosition() - before;
    const Ref<TweenPosition> drift = number.Object()->Get<TweenPosition>();
    drift->from += localLift;
    drift->to += localLift;
}

}  // namespace

void GameManager::ShowFrozenEffectAt(Vec3 pos) { MarkWorld("FrozenFloat", pos); }

void GameManager::ShowFearEffectAt(Vec3 pos) { MarkWorld("FearFloat", pos); }

void GameManager::ShowCritEffectAt(Vec3 pos) { MarkWorld("CritEffect", pos); }

void GameManager::ShowMissEffectAt(Vec3 pos) { MarkWorld("MissEffect", pos); }

void GameManager::ShowDmgNumEffectAt(Vec3 pos, float dmg, bool isBlocked, bool isMelee, bool isTaken) {
    if (isMelee) pos.y *= Camera::Main()->size / medCamSize;
    const Ref<Text> number = MarkScreen("DmgNumEffectUI", pos)->Get<Text>();
    Tilt(number->Object());
    number->SetText(ToText(dmg));
    if (isTaken) {
        number->color = isBlocked ? colorDamageTakenBlock : colorDamageTaken;
    } else {
        number->color = isBlocked ? colorDamageBlock : colorDamageFull;
    }
    StepClear(*number);
}

void GameManager::ShowHealingEffectAt(Vec3 pos, int hp) {
    MarkScreen("HealingEffectUI", pos)->Get<Text>()->SetText("+" + ToText(hp));
}

void GameManager::ShowManaBurnEffectAt(Vec3 pos, int mp) {
    MarkScreen("ManaBurnEffectUI", pos)->Get<Text>()->SetText(ToText(mp));
}

void GameManager::ShowBacktrackEffectAt(Vec3 pos) { MarkScreen("BacktrackEffectUI", pos); }

void GameManager::ShowMessageEffectAt(Vec3 pos, const std::string& message, Color color, int size, Color outlineColor,
                                      float outlineSize) {
    const Ref<Text> word = MarkScreen("MessageEffectUI", pos)->Get<Text>();
    // A pooled copy still has the size of the last word that it showed.
    const float usualSize = Template::Load("Prefabs/Effects/MessageEffectUI")->Get<Text>()->FontSize();
    word->SetText(message);
    word->SetFontSize(size > 0 ? size : usualSize);
    word->color = color == kClear ? kWhite : color;
    word->outlineColor = outlineColor == kClear ? kBlack.WithAlpha(0.5f) : outlineColor;
    word->SetOutlineWidth(outlineSize);
}
