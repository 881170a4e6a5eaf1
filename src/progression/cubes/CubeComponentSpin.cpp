/*
 * Moves one card of a spinning row leftwards and shows a prize on it. Each frame works out a new
 * x, wraps it at the left edge and places the card; the card at INDEX_CARD_REWARD moves by
 * velocity and the others follow its position. Once isStop is set, that card takes the won prize
 * at its next wrap, brakes to the middle, then has formCubeSpin celebrate and finish.
 */
#include "progression/cubes/CubeComponentSpin.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/audio/Sound.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/audio/AudioManager.h"
#include "progression/cubes/FormCube.h"
#include "progression/cubes/FormCubeSpin.h"

REGISTER_BEHAVIOUR(CubeComponentSpin);

namespace {

constexpr float kRestSeconds = 1;
/// For each card's distance from the middle.
constexpr float kTurnDegrees = 20, kWidthFalloff = 0.82f, kHeightFalloff = 0.9f;

}  // namespace

void CubeComponentSpin::Describe(Fields& fields) {
    REQUIRED_FIELDS(formCubeSpin, nameHero, imageHero, classHero, background, frame, tick);
}

void CubeComponentSpin::OnActivate() {
    isFirst = true;
    isResetReward = isStop = isDecreaseVelocity = false;
    velocity = MAX_VELOCITY;
    brakeRate = 0;
    Place(static_cast<float>(idCard) * DISTANCE_CARD - SCREEN_WIDTH_HALF);
}

void CubeComponentSpin::OnFrame() {
    if (std::exchange(isFirst, false)) CreateNewReward(false);
    if (CarriesPrize() && isDecreaseVelocity) Brake();
    const float x = Wrap(Advance());
    // Position() is still last frame's until Place runs, which is how crossing the middle shows.
    if (Position().x > 0 && x <= 0) AudioManager::Play(tick);
    Place(x);
}

bool CubeComponentSpin::CarriesPrize() const { return idCard == FormCubeSpin::INDEX_CARD_REWARD; }

// The brake is worked out once, from where the prize stands, so that the prize comes to rest under the arrow in the
// middle at any frame rate, and lands there exactly.
void CubeComponentSpin::Brake() {
    if (velocity <= 0) return;
    // Stopping from v within d takes v² / 2d: at 1000 with 500 to go, 1000, so one second. The
    // floor of 1 keeps the divisor above zero.
    if (brakeRate <= 0) brakeRate = velocity * velocity / (2 * std::max(Position().x, 1.0f));
    velocity = std::max(velocity - brakeRate * Time::Delta(), 0.0f);
    if (velocity <= 0) Run(DelayTime());
}

float CubeComponentSpin::Advance() const {
    // Velocity is cut before each step, so the steps fall short: in ten of 0.1 s, 1000 braking at
    // 1000 covers 450 of 500. Returning 0 at rest closes the gap.
    if (CarriesPrize() && isDecreaseVelocity)
        return velocity <= 0 ? 0 : std::max(Position().x - velocity * Time::Delta(), 0.0f);
    if (CarriesPrize()) return Position().x - velocity * Time::Delta();
    const Ref<CubeComponentSpin> leader = At(formCubeSpin->cubeComponentSpin, FormCubeSpin::INDEX_CARD_REWARD);
    return leader->Position().x - static_cast<float>(idCard) * DISTANCE_CARD;
}

float CubeComponentSpin::Wrap(float x) {
    if (x >= -SCREEN_WIDTH_HALF) {
        // Rearms the draw: a follower can stay past the edge for many frames, and must change its
        // prize only once per pass.
        isResetReward = false;
        return x;
    }
    if (isStop && CarriesPrize()) {
        CreateNewReward(true);
        if (!std::exchange(isDecreaseVelocity, true)) formCubeSpin->BookPrize();
    } else if (!std::exchange(isResetReward, true)) {
        CreateNewReward(false);
    }
    // Adding the full width keeps the overshoot: with a half width of 640, -650 becomes 630.
    return x + 2 * SCREEN_WIDTH_HALF;
}

void CubeComponentSpin::Place(float x) const {
    // Two cards away gives a 40 degree turn, 0.67 of the width and 0.81 of the height.
    const float cardsAway = x / DISTANCE_CARD;
    Object()->SetX(x);
    Object()->SetLocalEuler({0, cardsAway * kTurnDegrees, 0});
    Object()->SetLocalScale(
        {std::pow(kWidthFalloff, std::abs(cardsAway)), std::pow(kHeightFalloff, std::abs(cardsAway)), 1});
}

void CubeComponentSpin::CreateNewReward(bool isReward) {
    const std::vector<CubeComponentInfo>& prizes = FormCube::cubeComponentInfoList;
    // Passing cards draw without regard to weight; the winning one takes the index that
    // FormCubeSpin holds.
    indexReward = isReward ? FormCubeSpin::indexReward : Random::Cosmetic().Int(0, Count(prizes));
    const CubeComponentInfo& prize = At(prizes, indexReward);
    const bool isHero = prize.type == CubeComponentInfo::kHero;
    const std::string rarity = isHero ? ConfigManager::CONFIG_CHARACTERS[prize.key]["rare"].ToString() : "Common";
    background->LoadSprite("Prefabs/GUI2/HeroRare/" + rarity);
    frame->LoadSprite("Prefabs/GUI2/HeroRare/" + rarity + "Frame");
    nameHero->SetText(prize.nameDisplay);
    classHero->SetActive(isHero);
    if (isHero) {
        classHero->LoadSprite(Format("Prefabs/GUI2/HeroClass/{}", ConfigManager::GetHeroClassIndex(prize.key)));
        imageHero->SetSprite(ConfigManager::GetHeroSprite(prize.key, HeroSprite::CubePortrait));
    } else if (prize.IsItem() || prize.type == CubeComponentInfo::kPack) {
        imageHero->LoadSprite(Format("{}{}", ConfigManager::iconPath_item, prize.key));
    } else {
        Log::Problem("Error: FormCubeSpin thành phần mới?" + prize.type);
    }
}

// Started once per stop, as Brake returns early when velocity is already 0.
Routine CubeComponentSpin::DelayTime() {
    formCubeSpin->Celebrate();
    co_await Wait::Seconds(kRestSeconds);
    formCubeSpin->SpinCompleted();
}
