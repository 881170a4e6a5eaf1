#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "engine/core/Lists.h"
#include "engine/scene/World.h"

class Tween;
class UiRect;

/// Helpers that belong to no one rule or screen.
class Utils {
public:
    /// The scene's one object of a class, active or not; none when there is none. It is searched for once a scene.
    /// A screen writes `static Ref<FormHero> instance() { return Utils::Instance<FormHero>(); }`.
    template <class T>
    static Ref<T> Instance() {
        static Ref<T> found;
        if (!found) found = World::FindFirst<T>();
        return found;
    }
    template <class T>
    static std::vector<Ref<T>> FindSceneObjectsOfTypeAll() {
        return World::FindAll<T>();
    }

    /// An index drawn in proportion to its weight; -1 when nothing has weight.
    static int RollChance(const std::vector<float>& chances);
    static int RollEqualChance(int totalChances);
    /// Up to `randomLength` distinct indexes below `totalLength`, in the order drawn.
    static std::vector<int> GetRandomIndexes(int totalLength, int randomLength);
    /// A value within `[min, max]`, both included.
    static int Random2_JsonIntArray(const Json& jData);
    static float Random2_JsonFloatArray(const Json& jData);

    /// A price that grows by `rate` a level, rounded to tens.
    static int GetUpgradeGold(int level, float basePrice, float rate);
    /// "999", "1.5K", "2.5M", "3.0B".
    static std::string GetCompactNumber(float rawNumber);
    static float RoundToTwoDecimalPlaces(float val) { return Round(val * 100) / 100; }
    static float RoundToOneDecimalPlaces(float val) { return Round(val * 10) / 10; }
    /// A negative setting means "keep".
    static void SetBoolByInt(bool& setBool, int byInt);

    /// -1 for anything but a hexadecimal digit.
    static int HexToInt(char hexChar);
    static char GetHex(int integer);
    static Color HexToRGB(std::string_view hexColor);
    static Color TintColor(Color fromColor, Color toBaseColor) { return toBaseColor.WithAlpha(fromColor.a); }

    template <NamedEnum E>
    static int GetEnumIndexByValue(E val) {
        return IndexOf(EnumValues<E>(), val);
    }
    template <NamedEnum E>
    static E GetEnumValueByIndex(int index) {
        return At(EnumValues<E>(), index);
    }

    /// Angle 0 is straight up and 90 is to the right.
    static Vec3 PointOnArc(float radius, float angle);
    static float Get2DRotationToward(Vec3 targetPos, Vec3 fromPos);
    /// The points `width` to the right and to the left of `startPoint`, seen along the line.
    static std::array<Vec2, 2> CalcPerpendicularPoints2D(Vec2 startPoint, Vec2 endPoint, float width);
    /// `newT` takes the place of `currentT`, which is hidden; the handle then names `newT`.
    static void ReplaceTransformRef(Ref<SceneObject>& currentT, const Ref<SceneObject>& newT);
    /// Stretches and turns the rectangle into a line between two world points; `repos` also moves it to the first.
    static void UIDrawLine(Vec3 pointA, Vec3 pointB, const Ref<UiRect>& rect, float lineWidth, bool repos);

    /// `enableGO` activates each tween's object first. `reset` only counts when playing forward.
    static void PlayTweens(const std::vector<Ref<Tween>>& twns, bool reset, bool forward, bool enableGO);
    static void StopTweens(const std::vector<Ref<Tween>>& twns, bool disableGO);
};
