#pragma once

#include <string>
#include <vector>

#include "engine/ui/Control.h"

class Text;

/// One choice out of a list that opens over everything else.
class Dropdown final : public Control {
public:
    void Describe(Fields& fields) override;
    void OnAssembled() override;
    void OnDeactivate() override;
    void OnPointerClick(const PointerEvent& event) override;

    const std::vector<std::string>& Options() const { return options_; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return value_; }
    /// Clamps to the options, and raises `onChanged` on a real change.
    void SetValue(int value);
    void SetValueSilently(int value);

    bool IsOpen() const { return !!overlay_; }
    void Open();
    void Close();

    /// Shows the chosen option; code may write over it.
    Ref<Text> caption;
    Signal<int> onChanged;

private:
    Ref<UiRect> CopyListIntoOverlay();
    void AddRow(int index, const Ref<SceneObject>& parent);

    std::vector<std::string> options_;
    int value_ = 0;
    /// An inactive child that is copied to show the options, and the `Toggle` inside it that is copied for each.
    Ref<SceneObject> list_;
    Ref<SceneObject> row_;
    Ref<SceneObject> overlay_;
};
