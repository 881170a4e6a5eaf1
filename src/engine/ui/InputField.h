#pragma once

#include <string>

#include "engine/core/Enum.h"
#include "engine/ui/Control.h"

class Image;
class Text;

/// What a player may type. `Integer` is digits after an optional minus; a `Password` shows as dots.
enum class FieldContent { Any, Digits, Integer, Password };
ENUM_NAMES(FieldContent, Any, Digits, Integer, Password);

/// One line of plain UTF-8 text. A click begins the edit; Enter, Escape or a press elsewhere ends it. While it is
/// edited it takes typing and shows a caret; its whole text is selected as the edit begins and on each click, so that
/// what is typed then takes the text's place, and Backspace or Delete clears it.
class InputField final : public Control {
public:
    InputField() { DropPressedLook(); }
    void Describe(Fields& fields) override;
    void OnAssembled() override;
    void OnFrame() override;
    void OnDeactivate() override;
    void OnPointerClick(const PointerEvent& event) override;

    const std::string& GetText() const { return text_; }
    /// Cuts to the limit, and raises `onChanged` on a real change.
    void SetText(std::string text);
    void SetTextSilently(std::string text);

    bool IsEditing() const;
    bool IsAllSelected() const { return isAllSelected_; }
    /// Also selects the whole text.
    void BeginEdit();
    void EndEdit();

    /// In characters; 0 is none.
    int limit = 0;
    FieldContent content = FieldContent::Any;
    Signal<std::string> onChanged;
    Signal<std::string> onEndEdit;

private:
    void Type(const std::string& typed);
    void ApplyEditingKeys();
    void ApplyKeysToSelection();
    bool Accepts(char32_t character, const std::u32string& text, size_t afterCaret) const;
    bool WasPressedElsewhere() const;
    void Edit(const std::u32string& text, size_t afterCaret);
    void ShowText();
    void ShowCaret();
    void SelectAll();
    void ShowSelection();

    std::string text_;
    Ref<Text> label_;
    Ref<SceneObject> placeholder_;
    Ref<Image> caretImage_, selectionImage_;
    /// Counted from the end, so that the caret stays put when a listener filters what was just typed.
    size_t afterCaret_ = 0;
    float lastEditAt_ = 0;
    bool isAllSelected_ = false;
};
