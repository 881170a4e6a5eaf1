#include <optional>
#include <vector>

#include "drive/DriveCommand.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiContext.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTree.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "match/camera/FightFraming.h"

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
constexpr const char* kSkipAsleep = "TutorialManagerGUI/Button_SkipAsleep";
constexpr const char* kSpeech = "Parts/Box/Mirror/TextArea/Speech";
constexpr const char* kGlove = "FocusMask/Window/Hand/Arm/Glove";
constexpr const char* kGesture = "FocusMask/Window/Hand/Gesture";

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

/// The glove and its label, while they are seen; a hand that swipes has no label.
std::vector<std::pair<std::string, Box>> HandParts() {
    std::vector<std::pair<std::string, Box>> parts;
    if (const std::optional<Box> glove = SeenBox(kGlove)) parts.emplace_back("hand", *glove);
    const Ref<SceneObject> gesture = World::Find(kGesture);
    if (const std::optional<Box> label = SeenBox(kGesture); label && !gesture->Get<Text>()->GetText().empty())
        parts.emplace_back("hand's label", *label);
    return parts;
}

/// The screen boxes of the fight's two figures as drawn now; none outside a fight.
std::vector<std::pair<std::string, Box>> FighterFigures() {
    const Ref<GameManager>& match = GameManager::instance();
    const Ref<Camera> camera = Camera::Main();
    std::vector<std::pair<std::string, Box>> figures;
    if (!match || !camera) return figures;
    for (const Ref<BaseCharacter>& fighter : {match->char0, match->char1}) {
        if (!fighter || !fighter->IsActive() || !fighter->modelContainer) continue;
        const Box world = FightFraming::DrawnFigure(*fighter);
        const Box onScreen{camera->WorldToScreen(world.min), camera->WorldToScreen(world.max)};
        figures.emplace_back(fighter->Name(),
                             Box{glm::min(onScreen.min, onScreen.max), glm::max(onScreen.min, onScreen.max)});
    }
    return figures;
}

/// A text's own letters rather than its rectangle, which often spans the whole panel that it heads.
Box ShownBox(const SceneObject& object) {
    const Ref<Text> text = object.Get<Text>();
    const Ref<UiRect> rect = object.Get<UiRect>();
    if (!text || !rect) return UiQuery::ScreenBox(object);
    const Box local = rect->LocalBox();
    const Vec2 size = glm::min(text->Typeset().Size(), local.Size());
    const Vec2 min = local.min + (local.Size() - size) * text->Align();
    return TransformBox(UiTree::ContextOf(object).toScreen * object.WorldMatrix(), {min, min + size});
}

/// A window's edge drawn across an object leaves half of it framed and half dimmed: it frames all of it or none. Only
/// the part of the object on screen counts, for a strip that runs past the screen's sides.
void ExpectWholeOrOutside(const Box& window, const std::string& what, const Box& other) {
    const Box seen = Overlap(other, kWholeScreen);
    const float inside = Overlap(window, seen).Area();
    if (inside > 0 && inside < seen.Area()) {
        Fail("the focus window's edge at ({}, {})-({}, {}) runs across {} at ({}, {})-({}, {})", window.min.x,
             window.min.y, window.max.x, window.max.y, what, other.min.x, other.min.y, other.max.x, other.max.y);
    }
}

void ExpectOnScreen(const std::string& name, const Box& part) {
    if (Overlap(part, kWholeScreen).Area() < part.Area()) {
        Fail("the {} at ({}, {})-({}, {}) runs off the screen", name, part.min.x, part.min.y, part.max.x, part.max.y);
    }
}

/// A step whose box has stepped aside, for a popup over it or a tab that hides its control, leaves nothing of itself
/// over what is shown instead.
void ExpectAsideWhole() {
    if (SeenBox(kBox)) return;
    if (const std::optional<Box> window = SeenBox(kWindow); window && FocusTarget())
        Fail("the focus window at ({}, {})-({}, {}) stays while the step's box is away", window->min.x, window->min.y,
             window->max.x, window->max.y);
    for (const auto& [part, box] : HandParts()) Fail("the {} stays while the step's box is away", part);
}

/// `lesson NAME [PATH...]`: lets the step on screen settle, pictures it as $OUT/NAME.png, and fails if its dialog box
/// or a skip button covers the focus window, if in a fight its box covers either fighter, if the skip button on the
/// box covers its words, if the window's edge runs across one of the objects named (also where the window frames a
/// whole scene), if the box, the skip button, the hand or its label covers one of the objects named, if the box, its
/// skip button, the hand or its label runs off the screen, or if the window or the hand stays where the box has gone
/// out of the way.
void Lesson(Driver& driver, Words& words) {
    const std::string name = words.Word();
    Settle(driver);
    std::vector<std::pair<std::string, Box>> named;
    while (!words.AtEnd()) {
        const std::string path = words.Word();
        named.emplace_back(path, ShownBox(*Driver::Find(path)));
    }
    Screenshot::Take().WritePng(driver.OutputFile("$OUT/" + name + ".png"));
    ExpectAsideWhole();
    // A window round a whole scene may lie under the box, but its edge still runs across what is named.
    if (const std::optional<Box> window = SeenBox(kWindow)) {
        for (const auto& [what, other] : named) ExpectWholeOrOutside(*window, what, other);
    }
    std::vector<std::pair<std::string, Box>> keptClear = named;
    if (const std::optional<Box> window = FocusTarget()) keptClear.emplace_back("the focus window", *window);
    // In a fight the box leaves both fighters in sight, heads and all.
    for (const auto& [who, figure] : FighterFigures()) {
        if (const std::optional<Box> box = SeenBox(kBox)) ExpectApart("dialog box", *box, who, figure);
    }
    for (const auto& [part, path] :
         {std::pair{"dialog box", kBox}, {"skip button", kSkip}, {"skip button", kSkipAsleep}}) {
        const std::optional<Box> box = SeenBox(path);
        if (!box) continue;
        for (const auto& [what, other] : keptClear) ExpectApart(part, *box, what, other);
    }
    if (const std::optional<Box> box = SeenBox(kBox)) {
        ExpectOnScreen("dialog box", *box);
        // The skip button on the box's edge leaves the step's words whole.
        if (const std::optional<Box> skip = SeenBox(kSkip)) {
            ExpectOnScreen("skip button", *skip);
            ExpectApart("skip button", *skip, "the step's words", ShownBox(*World::Find(kSpeech)));
        }
    }
    for (const auto& [part, box] : HandParts()) {
        ExpectOnScreen(part, box);
        for (const auto& [what, other] : named) ExpectApart(part, box, what, other);
    }
}

const DriveCommand kLesson("lesson", "NAME [PATH...]", Lesson);

}  // namespace
