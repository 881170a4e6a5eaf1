#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "engine/ui/UiBehaviour.h"

/// What world positions under a canvas mean. `Menu`: canvas units around the screen's centre. `Screen`: pixels.
enum class CanvasMode { Menu, Screen };
ENUM_NAMES(CanvasMode, Menu, Screen);

/// The root of a UI tree: 1920x1080 units that cover the screen, drawn over the world. Higher orders draw later and
/// take touches first. A canvas inside another only gives its subtree an order of its own.
class Canvas final : public UiBehaviour {
public:
    static constexpr Vec2 kSize{1920, 1080};
    static constexpr float kPixelsPerUnit = kScreenHeight / kSize.y;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnParentChanged() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void Affect(UiContext& context) const override;

    /// The outermost canvas at or above the object, or none.
    static Ref<Canvas> Of(const SceneObject& object);
    /// The running outermost canvases, oldest first.
    static std::vector<Ref<Canvas>> Roots();

    Mat4 WorldToScreen() const;
    Vec2 ToScreen(Vec3 worldPoint) const;
    Vec3 ToWorld(Vec2 screenPoint) const;

    CanvasMode mode = CanvasMode::Menu;
    int order = 0;

private:
    bool IsRoot() const;
    void CoverScreen();
};
