/*
 * Stateless helpers for random draws, number texts, hexadecimal colours, flat geometry and groups
 * of tweens. The draws take their numbers from `Random::Game()`, and the line drawing takes its
 * angle from `Get2DRotationToward`.
 */
#include "data/Utils.h"

#include <numeric>

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/ui/UiRect.h"

namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr float kLowestRoll = 0.001f;

}  // namespace

// Walks the running sum until it passes the roll. With weights 1 and 3, a roll of 0.5 gives index
// 0 and a roll of 2 gives index 1. An entry of weight 0 adds nothing to the sum and so cannot win.
int Utils::RollChance(const std::vector<float>& chances) {
    const float total = std::accumulate(chances.begin(), chances.end(), 0.0f);
    if (total <= 0) return -1;
    // The roll stays below the total even where rounding would reach it, so some index always wins.
    const float roll = std::min(Random::Game().Float(kLowestRoll, total), std::nextafter(total, 0.0f));
    float runningSum = 0;
    for (int i = 0; i < Count(chances); ++i) {
        runningSum += At(chances, i);
        if (runningSum > roll) return i;
    }
    return -1;
}

int Utils::RollEqualChance(int totalChances) { return Random::Game().Int(0, totalChances); }

std::vector<int> Utils::GetRandomIndexes(int totalLength, int randomLength) {
    std::vector<int> left(static_cast<size_t>(std::max(totalLength, 0)));
    std::iota(left.begin(), left.end(), 0);
    std::vector<int> drawn;
    // Removing what was drawn keeps the indexes distinct, and an emptied list ends the loop when
    // more are asked for than exist.
    while (Count(drawn) < randomLength && !left.empty()) {
        const int position = RollEqualChance(Count(left));
        drawn.push_back(At(left, position));
        RemoveAt(left, position);
    }
    return drawn;
}

int Utils::Random2_JsonIntArray(const Json& jData) {
    // The upper bound of `Int` is excluded, hence the 1: [2, 5] draws from 2 to 5.
    return Random::Game().Int(jData[0].ToInt(), jData[1].ToInt() + 1);
}

float Utils::Random2_JsonFloatArray(const Json& jData) {
    return Random::Game().Float(jData[0].ToFloat(), jData[1].ToFloat());
}

int Utils::GetUpgradeGold(int level, float basePrice, float rate) {
    // Level 1 costs the base price, as the power is then 0. Base 100, rate 1.2 and level 3 give
    // 144, which becomes 14.4 tens, then 14, then 140.
    return TruncateToInt(RoundToInt(std::pow(rate, static_cast<float>(level - 1)) * basePrice / 10) * 10.0);
}

std::string Utils::GetCompactNumber(float rawNumber) {
    // Below a thousand the fraction is dropped, so 999.9 reads "999".
    if (rawNumber < 1e3f) return ToText(FloorToInt(rawNumber));
    if (rawNumber < 1e6f) return ToFixedText(rawNumber / 1e3, 1) + "K";
    if (rawNumber < 1e9f) return ToFixedText(rawNumber / 1e6, 1) + "M";
    return ToFixedText(rawNumber / 1e9, 1) + "B";
}

void Utils::SetBoolByInt(bool& setBool, int byInt) {
    if (byInt >= 0) setBool = byInt != 0;
}

int Utils::HexToInt(char hexChar) {
    // Upper-casing first lets "a" and "A" both give 10.
    const size_t position = kHexDigits.find(ToUpper({&hexChar, 1}));
    return position == std::string_view::npos ? -1 : static_cast<int>(position);
}

// Takes 0 to 15; 10 gives 'A'.
char Utils::GetHex(int integer) { return At(kHexDigits, integer); }

// Expects six digits with no leading sign. In "FF8000" the green pair "80" is 8 * 16 + 0 = 128, or
// about 0.5; alpha is fixed at 1.
Color Utils::HexToRGB(std::string_view hexColor) {
    const auto channel = [&](int first) {
        return static_cast<float>(HexToInt(At(hexColor, first)) * 16 + HexToInt(At(hexColor, first + 1))) / 255;
    };
    return {channel(0), channel(2), channel(4), 1};
}

Vec3 Utils::PointOnArc(float radius, float angle) {
    const float radians = angle * kDegreesToRadians;
    // Sine and cosine are swapped from the usual order so that angles run clockwise from the top.
    return Vec3(std::sin(radians), std::cos(radians), 0) * radius;
}

// Counts anticlockwise from the right, unlike `PointOnArc`: a target straight above gives 90.
float Utils::Get2DRotationToward(Vec3 targetPos, Vec3 fromPos) {
    return std::atan2(targetPos.y - fromPos.y, targetPos.x - fromPos.x) * kRadiansToDegrees;
}

std::array<Vec2, 2> Utils::CalcPerpendicularPoints2D(Vec2 startPoint, Vec2 endPoint, float width) {
    const Vec2 along = endPoint - startPoint;
    // A quarter turn clockwise: a line going up, (0, 10), gives (1, 0) before scaling, so the
    // first point is on the right.
    const Vec2 across = Normalized(Vec2(along.y, -along.x)) * width;
    return {startPoint + across, startPoint - across};
}

void Utils::ReplaceTransformRef(Ref<SceneObject>& currentT, const Ref<SceneObject>& newT) {
    // The parent comes first because the scale and position copied next are relative to it.
    // Rotation is not copied.
    newT->SetParent(currentT->Parent());
    newT->SetLocalScale(currentT->LocalScale());
    newT->SetLocalPosition(currentT->LocalPosition());
    currentT->SetActive(false);
    newT->SetActive(true);
    currentT = newT;
}

void Utils::UIDrawLine(Vec3 pointA, Vec3 pointB, const Ref<UiRect>& rect, float lineWidth, bool repos) {
    const Ref<SceneObject> object = rect->Object();
    // The length is given in world units and divided by the scale: 6 units under a scale of 2 need
    // a size of 3. `lineWidth` is used as it is.
    rect->SetSize({Distance(pointA, pointB) / object->WorldScale().y, lineWidth});
    // With the pivot at the middle of the left edge, the turn below swings the line about its
    // start.
    rect->SetPivot({0, 0.5f});
    if (repos) object->SetPosition(pointA);
    object->SetEuler({0, 0, Get2DRotationToward(pointB, pointA)});
}

void Utils::PlayTweens(const std::vector<Ref<Tween>>& twns, bool reset, bool forward, bool enableGO) {
    for (const Ref<Tween>& tween : twns) {
        if (enableGO) tween->SetActive(true);
        if (forward && reset) tween->ResetToBeginning();
        tween->Play(forward);
    }
}

void Utils::StopTweens(const std::vector<Ref<Tween>>& twns, bool disableGO) {
    for (const Ref<Tween>& tween : twns) {
        tween->Stop();
        if (disableGO) tween->SetActive(false);
    }
}
