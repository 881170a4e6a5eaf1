#pragma once

#include <array>
#include <string>

#include "engine/scene/Behaviour.h"

class Image;
class Text;
class Tween;

/// Shows how far the player's charge has come: three tiers that light in turn or, for a spread skill, a growing bar
/// with a count. It passes the level on to the aim marker.
class PowerMult : public Behaviour {
public:
    bool isShown = false;
    std::string currentSkillType;
    int currentLevel = -1;

    void Show(const std::string& skillType);
    void SetLevel(int level);
    void Hide();
    void SetText(const std::string& str);

    void Describe(Fields& fields) override;

private:
    bool IsSpread() const { return currentSkillType == "throw"; }
    void ShowSpread(int level, float share);
    void ShowTiers(int level, float share);
    void LightTier(int tier);
    void SetBarWidth(float width);

    Ref<Image> imgIcon, imgL1BG;
    Ref<Text> txt;
    /// The tweens of the tiers and of their labels, each on an image. The first tier doubles as the spread bar.
    std::array<Ref<Tween>, 3> twnL, twnT;
    Ref<Tween> twnAll;
    /// The bar's width when empty and when full.
    float minL1 = 527, maxL1 = 726;
};
