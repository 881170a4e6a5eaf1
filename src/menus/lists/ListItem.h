#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"

class Text;

/// A row of a `ListBase`. It shows the keys `label`, `value` and `highlight`; all its parts are optional.
class ListItem : public Behaviour {
public:
    Ref<SceneObject> goSelected;
    Ref<Text> txtLabel;
    Ref<Text> txtValue;
    Json itemData;
    Color highlightColor;
    /// Of the label; they count only when both are given.
    Color selectedColor{0, 0, 0, 0};
    Color normalColor{0, 0, 0, 0};

    void Describe(Fields& fields) override;

    /// Null shows the stored data again.
    virtual void RenderItem(const Json& data);
    bool isSelected() const { return selected; }
    virtual void SetSelected(bool isNowSelected);

private:
    bool selected = false;
};
