/*
 * Keeps the seconds left for each skill id and shows them on the HUD icons and the player's right
 * pad. SyncHudCD is the step that ties it together: it counts the times down, sorts them by skill
 * type and hands them to the displays. As it takes off a frame's time itself, it should run once
 * per frame. Without a cooldown map every skill counts as ready.
 */
#include "engine/Engine.h"
#include "engine/animation/TweenScale.h"
#include "engine/ui/Image.h"
#include "fighter/BaseCharacter.h"
#include "fighter/controls/AnalogControlV2Right.h"
#include "match/hud/CharHud.h"

namespace {
/// The skill types in the order of the right pad's overlays.
constexpr std::array<std::string_view, 5> kOverlayTypes{"bomb", "break", "throw", "kame", "shield"};
// These index kOverlayTypes, so the order of the types there must agree with the pad's constants.
constexpr int kHeavyOverlay = AnalogControlV2Right::kHeavyCooldown,
              kBlastOverlay = AnalogControlV2Right::kSonicCooldown;
constexpr float kCoolingAlpha = 0.3f;

// The default of zeros means ready.
struct Cooling {
    float seconds = 0, share = 0;
};
using Overlays = std::array<Cooling, kOverlayTypes.size()>;

/// The three slots show only the skills of the present form.
Overlays SortOntoOverlays(const std::map<std::string, float, std::less<>>& cooldowns, bool inTrueForm) {
    Overlays overlays;
    for (const auto& [id, left] : cooldowns) {
        if (left <= 0) continue;
        // Every id with time left must have skill data, as the result is dereferenced.
        const SkillData& skill = *BaseCharacter::GetSkillData(id);
        const int overlay = IndexOf(kOverlayTypes, skill.type);
        const bool isShown = overlay == kHeavyOverlay || overlay == kBlastOverlay || skill.isUlti == inTrueForm;
        // With 4 of 10 seconds left the entry is 4 and 0.4. If two shown skills share a type, the
        // later id in the map's order takes the overlay.
        if (overlay >= 0 && isShown) At(overlays, overlay) = {left, left / skill.cooldown};
    }
    return overlays;
}

/// An icon of the HUD dims while its skill cools down, and pops as it becomes ready.
void ShowOnIcon(const Ref<Image>& icon, const Ref<Image>& fill, Cooling cooling) {
    if (!icon) return;
    const bool isCooling = cooling.seconds > 0;
    // The icon's own alpha remembers whether it was cooling at the last call, so this test must
    // come before SetAlpha.
    if (!isCooling && icon->color.a < 1) icon->Get<TweenScale>()->Restart();
    icon->SetAlpha(isCooling ? kCoolingAlpha : 1);
    fill->SetFill(cooling.share);
}
}  // namespace

bool BaseCharacter::CheckSkillCoolingDown(std::string_view skillId, bool) const {
    if (!skillsCooldown) return false;
    const auto found = skillsCooldown->find(skillId);
    return found != skillsCooldown->end() && found->second > 0;
}

// Replaces any time still running, even a longer one.
void BaseCharacter::AddSkillCooldown(const std::string& skillId, float cooldown) {
    if (skillsCooldown && cooldown > 0) (*skillsCooldown)[skillId] = cooldown;
}

void BaseCharacter::ClearCooldown(std::string_view skillId) {
    // The check also guarantees that the map and the entry exist, so the result of find can be
    // used directly.
    if (CheckSkillCoolingDown(skillId)) skillsCooldown->find(skillId)->second = 0;
}

void BaseCharacter::UpdateSkillsCooldown() {
    if (!skillsCooldown) return;
    for (auto& [id, left] : *skillsCooldown) {
        // The last step may go slightly below zero, which is why readers test for more than 0.
        if (left > 0) left -= Time::Delta();
    }
}

void BaseCharacter::SyncHudCD() {
    UpdateSkillsCooldown();
    const Overlays overlays = skillsCooldown ? SortOntoOverlays(*skillsCooldown, isOnTrans) : Overlays{};
    if (hud) {
        ShowOnIcon(hud->imgShieldCD, hud->imgShieldCD1, overlays[kBlastOverlay]);
        ShowOnIcon(hud->imgDashCD, hud->imgDashCD1, overlays[kHeavyOverlay]);
    }
    const Ref<AnalogControlV2Right> pad = PlayerPad();
    for (int i = 0; pad && i < Count(overlays); ++i) {
        // Seconds are rounded up, so 0.2 still shows as 1 and 0 appears only when the skill is
        // ready.
        pad->SetCooldown(i, At(overlays, i).share, CeilToInt(At(overlays, i).seconds));
    }
}
