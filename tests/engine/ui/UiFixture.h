#pragma once

#include "engine/input/InputFeed.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiRect.h"
#include "support/Frames.h"

/// A canvas built from a few lines of YAML, and a finger to work it.
class UiFixture : public testing::Test {
protected:
    // Takes the children as comma-separated YAML maps, without the brackets. Replaces root but
    // leaves an earlier canvas alive, so a test that must not see the old one destroys it first.
    void Show(const std::string& children, const std::string& mode = "Menu") {
        root = Template::PlaceText("name: Root\nCanvas: {mode: " + mode + "}\nchildren: [" + children + "]");
        RunFrames();
    }
    Ref<SceneObject> Named(std::string_view name) const { return root->FindDeep(name); }
    template <class T>
    Ref<T> The(std::string_view name) const {
        // The name must exist, as the result of Named is used unchecked; to test for absence, use
        // Named itself, which gives an empty reference.
        return Named(name)->Get<T>();
    }
    // In screen pixels, ready for Press, unlike Edges.
    Vec2 CentreOf(std::string_view name) const { return UiQuery::ScreenBox(*Named(name)).Centre(); }

    /// Left, bottom, right and top in world units, rounded.
    std::vector<int> Edges(std::string_view name) const {
        const Box box = The<UiRect>(name)->WorldBox();
        return {RoundToInt(box.min.x), RoundToInt(box.min.y), RoundToInt(box.max.x), RoundToInt(box.max.y)};
    }

    void Press(Vec2 point) {
        // The finger's place is kept, so that Slide can take offsets and Lift releases where the
        // last move ended.
        InputFeed::TouchDown(0, finger = point);
        RunFrames();
    }
    void Slide(Vec2 offset) {
        InputFeed::TouchMove(0, finger += offset);
        RunFrames();
    }
    void Lift() {
        InputFeed::TouchUp(0, finger);
        RunFrames();
    }
    void Tap(std::string_view name) {
        Press(CentreOf(name));
        Lift();
    }

    Ref<SceneObject> root;
    Vec2 finger{0};
};
