#include <optional>
#include <vector>

#include "drive/DriveCommand.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiQuery.h"

namespace {

/// A step has settled once its box and window have moved less than this in a frame.
constexpr float kStillPixels = 0.5f;
constexpr double kLeastSettling = 0.4, kMostSettling = 5;
/// A window at least this share of the screen's width and height frames a whole scene, not one control.
constexpr float kSceneShare = 0.5f;
constexpr float kSeenAlpha = 0.5f;

/// The lesson's parts by their paths in the tutorial templates; the active ones are those of the running lesson.
constexpr const char* kBox = "DialogBox/Parts/Box";
constexpr const char* kWindow = "FocusMask/Window";
constexpr const char* kSkip = "TutorialManagerGUI/Button_Skip";

bool IsSeen(const Ref<SceneObject>& object) {
    if (!object || !object->IsActive()) return false;
    float alpha = 1;
    for (Ref<SceneObject> at = object; at; at = at->Parent()) {
        if (const Ref<UiGroup> group = at->Get<UiGroup>()) alpha *= group->alpha;
    }
    return alpha >= kSeenAlpha;
}

std::optional<Box> SeenBox(const char* path) {
    const Ref<SceneObject> object = World::Find(path);
    if (!IsSeen(object)) return std::nullopt;
    return UiQuery::ScreenBox(*object);
}

/// The window, unless it frames a whole scene.
std::optional<Box> FocusTarget() {
    const std::optional<Box> window = SeenBox(kWindow);
    if (!window) return std::nullopt;
    const Vec2 share = window->Size() / Vec2(kScreenWidth, kScreenHeight);
    if (share.x >= kSceneShare && share.y >= kSceneShare) return std::nullopt;
    return window;
}

bool Moved(const std::optional<Box>& before, const std::optional<Box>& now) {
    if (before.has_value() != now.has_value()) return true;
    if (!now) return false;
    const Vec2 shift = glm::max(glm::abs(now->min - before->min), glm::abs(now->max - before->max));
    return glm::max(shift.x, shift.y) > kStillPixels;
}

void Settle(Driver& driver) {
    driver.Wait(kLeastSettling);
    std::optional<Box> box = SeenBox(kBox), window = SeenBox(kWindow);
    driver.Until(
        [&] {
            const std::optional<Box> nextBox = SeenBox(kBox), nextWindow = SeenBox(kWindow);
            const bool still = !Moved(box, nextBox) && !Moved(window, nextWindow);
            box = nextBox;
            window = nextWindow;
            return still;
        },
        kMostSettling);
}

void ExpectApart(const std::string& name, const Box& part, const std::string& what, const Box& other) {
    if (Overlap(part, other).Area() > 0) {
        Fail("the {} at ({}, {})-({}, {}) covers {} at ({}, {})-({}, {})", name, part.min.x, part.min.y, part.max.x,
             part.max.y, what, other.min.x, other.min.y, other.max.x, other.max.y);
    }
}

/// `lesson NAME [PATH...]`: lets the step on screen settle, fails if its dialog box or the skip button covers the
/// focus window or one of the objects named, and pictures it as $OUT/NAME.png.
void Lesson(Driver& driver, Words& words) {
    const std::string name = words.Word();
    Settle(driver);
    std::vector<std::pair<std::string, Box>> keptClear;
    if (const std::optional<Box> window = FocusTarget()) keptClear.emplace_back("the focus window", *window);
    while (!words.AtEnd()) {
        const std::string path = words.Word();
        keptClear.emplace_back(path, UiQuery::ScreenBox(*Driver::Find(path)));
    }
    Screenshot::Take().WritePng(driver.OutputFile("$OUT/" + name + ".png"));
    for (const auto& [part, path] : {std::pair{"dialog box", kBox}, {"skip button", kSkip}}) {
        const std::optional<Box> box = SeenBox(path);
        if (!box) continue;
        for (const auto& [what, other] : keptClear) ExpectApart(part, *box, what, other);
    }
}

const DriveCommand kLesson("lesson", "NAME [PATH...]", Lesson);

}  // namespace
