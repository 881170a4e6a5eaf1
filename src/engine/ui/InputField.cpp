/*
 * Edits one line of text, with at most one field being edited at a time, held by Edited. Each
 * frame takes typed characters, then editing keys, then the checks that end the edit, and last
 * redraws the caret. Typing and keys both go through Edit, which places the caret and calls
 * SetText, so the limit, the label and onChanged are handled on one path. BeginEdit creates the
 * caret and selection images, and EndEdit destroys them.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"

REGISTER_BEHAVIOUR(InputField);

namespace {

constexpr float kCaretWidth = 3;
constexpr float kBlinkSeconds = 1;
constexpr char32_t kPasswordDot = U'●';
constexpr char32_t kDeleteCode = 0x7f;
constexpr Color kSelectionColor{0.36f, 0.55f, 1, 0.45f};

Ref<InputField>& Edited() {
    static Ref<InputField>& field = *new Ref<InputField>;
    return field;
}

}  // namespace

void InputField::Describe(Fields& fields) {
    Control::Describe(fields);
    REQUIRED_FIELDS(label_);
    OPTIONAL_FIELDS(placeholder_, text_, limit, content, onChanged, onEndEdit);
    ACTIONS(SetText, BeginEdit);
}

void InputField::OnAssembled() {
    Control::OnAssembled();
    if (!label_) return;
    label_->SetRich(false);
    ShowText();
}

void InputField::OnFrame() {
    if (!IsEditing()) return;
    // Typing comes before the checks below, so characters that arrive in the same frame as Enter
    // are kept.
    Type(Input::TypedText());
    ApplyEditingKeys();
    if (Input::KeyPressed(Key::Enter) || Input::KeyPressed(Key::Escape) || WasPressedElsewhere() || !IsUsable()) {
        EndEdit();
    }
    // The edit may have ended above, and the images that ShowCaret sizes go with it.
    if (IsEditing()) ShowCaret();
}

void InputField::OnDeactivate() {
    Control::OnDeactivate();
    EndEdit();
}

void InputField::OnPointerClick(const PointerEvent&) {
    if (IsEditing()) return SelectAll();
    BeginEdit();
}

void InputField::SetText(std::string text) {
    const std::string before = text_;
    SetTextSilently(std::move(text));
    // The comparison follows the cut: with a limit of 3, setting "abcd" over "abc" raises nothing.
    if (text_ != before) onChanged.Emit(text_);
}

void InputField::SetTextSilently(std::string text) {
    if (text != text_) isAllSelected_ = false;
    // Decoding makes the limit count code points, so a cut never splits the bytes of one.
    std::u32string characters = DecodeUtf8(text);
    if (limit > 0 && std::ssize(characters) > limit) characters.resize(limit);
    text_ = EncodeUtf8(characters);
    // The count must not pass the text's length, since the caret index is an unsigned difference
    // that would wrap.
    afterCaret_ = std::min(afterCaret_, characters.size());
    ShowText();
}

bool InputField::IsEditing() const { return Edited() == this; }

void InputField::BeginEdit() {
    if (IsEditing() || !IsUsable()) return;
    // The other field ends first, because EndEdit acts only on the field that Edited holds, and it
    // switches text entry off, which has to happen before it is switched on here.
    if (Edited()) Edited()->EndEdit();
    Edited() = this;
    Input::SetTextEntry(true);
    afterCaret_ = 0;
    lastEditAt_ = Time::RealNow();
    // Translucent, so that the letters show through it.
    selectionImage_ = SceneObject::Create("Selection", label_->Object())->Add<Image>();
    selectionImage_->solid = true;
    selectionImage_->Rect()->SetAnchors(Anchors::At(Vec2(0)));
    caretImage_ = SceneObject::Create("Caret", label_->Object())->Add<Image>();
    caretImage_->solid = true;
    caretImage_->Rect()->SetAnchors(Anchors::At(Vec2(0)));
    SelectAll();
}

void InputField::SelectAll() {
    // An empty text has nothing to select, which leaves the caret visible.
    isAllSelected_ = !text_.empty();
    afterCaret_ = 0;
    lastEditAt_ = Time::RealNow();
    ShowText();
    ShowCaret();
}

void InputField::EndEdit() {
    if (!IsEditing()) return;
    // Cleared before anything else, so a nested call to EndEdit returns at once and onEndEdit is
    // raised once.
    Edited() = nullptr;
    Input::SetTextEntry(false);
    isAllSelected_ = false;
    for (const Ref<Image>& image : {caretImage_, selectionImage_}) {
        if (image) image->Object()->Destroy();
    }
    ShowText();
    onEndEdit.Emit(text_);
}

void InputField::Type(const std::string& typed) {
    if (typed.empty()) return;
    // Typing over the selection starts from an empty text, unless the field takes none of what was typed.
    std::u32string text = isAllSelected_ ? std::u32string() : DecodeUtf8(text_);
    size_t afterCaret = isAllSelected_ ? 0 : afterCaret_;
    for (const char32_t character : DecodeUtf8(typed)) {
        // Each character is judged against the text built so far, so the limit and the minus rule
        // also hold within one batch.
        if (Accepts(character, text, afterCaret)) text.insert(text.size() - afterCaret, 1, character);
    }
    if (isAllSelected_ && text.empty()) return;
    isAllSelected_ = false;
    Edit(text, afterCaret);
}

void InputField::ApplyEditingKeys() {
    if (isAllSelected_) return ApplyKeysToSelection();
    std::u32string text = DecodeUtf8(text_);
    // The index counts from the start, afterCaret_ from the end. In "abcd" with afterCaret_ at 1
    // the index is 3: Backspace gives "abd" and keeps the count, Delete gives "abc" and lowers it
    // to 0.
    const size_t caret = text.size() - afterCaret_;
    if (Input::KeyTyped(Key::Backspace) && caret > 0) return Edit(text.erase(caret - 1, 1), afterCaret_);
    if (Input::KeyTyped(Key::Delete) && afterCaret_ > 0) return Edit(text.erase(caret, 1), afterCaret_ - 1);
    if (Input::KeyTyped(Key::Left) && caret > 0) return Edit(text, afterCaret_ + 1);
    if (Input::KeyTyped(Key::Right) && afterCaret_ > 0) return Edit(text, afterCaret_ - 1);
    if (Input::KeyTyped(Key::Home)) return Edit(text, text.size());
    if (Input::KeyTyped(Key::End)) return Edit(text, 0);
}

void InputField::ApplyKeysToSelection() {
    const bool clears = Input::KeyTyped(Key::Backspace) || Input::KeyTyped(Key::Delete);
    const bool toStart = Input::KeyTyped(Key::Left) || Input::KeyTyped(Key::Home);
    if (!clears && !toStart && !Input::KeyTyped(Key::Right) && !Input::KeyTyped(Key::End)) return;
    // Moving the caret sets the same text again, which would not drop the selection in
    // SetTextSilently.
    isAllSelected_ = false;
    const std::u32string text = clears ? std::u32string() : DecodeUtf8(text_);
    Edit(text, toStart ? text.size() : 0);
}

void InputField::Edit(const std::u32string& text, size_t afterCaret) {
    // The caret goes first, because SetText clamps it and calls listeners, which may set another
    // text.
    afterCaret_ = afterCaret;
    lastEditAt_ = Time::RealNow();
    SetText(EncodeUtf8(text));
}

bool InputField::Accepts(char32_t character, const std::u32string& text, size_t afterCaret) const {
    if (character < U' ' || character == kDeleteCode || (limit > 0 && std::ssize(text) >= limit)) return false;
    if (content == FieldContent::Any || content == FieldContent::Password) return true;
    const bool atStart = afterCaret == text.size();
    // Nothing may go before a leading minus: in "-5", a 3 typed at the start would give "3-5".
    if (atStart && text.starts_with(U'-')) return false;
    return (character >= U'0' && character <= U'9') ||
           (content == FieldContent::Integer && character == U'-' && atStart);
}

bool InputField::WasPressedElsewhere() const {
    return std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
        // A press on the field itself does not end the edit; its click selects the whole text
        // instead.
        return touch.began && UiQuery::PressTargetAt(touch.position) != Object();
    });
}

void InputField::ShowText() {
    // While empty it shows what an empty field stands for, also while it is edited.
    if (placeholder_) placeholder_->SetActive(text_.empty());
    if (!label_) return;
    const bool hidden = content == FieldContent::Password;
    // One dot stands for each code point, not each byte, so caret indices suit the hidden text
    // too.
    label_->SetText(hidden ? EncodeUtf8(std::u32string(DecodeUtf8(text_).size(), kPasswordDot)) : text_);
}

void InputField::ShowCaret() {
    const Box place = label_->Typeset().Caret(static_cast<int>(DecodeUtf8(text_).size() - afterCaret_));
    // Lit in the first half of each period since the last edit, so the caret shows while typing
    // goes on.
    const bool lit = Repeat(Time::RealNow() - lastEditAt_, kBlinkSeconds) < kBlinkSeconds / 2;
    caretImage_->Rect()->SetSize({kCaretWidth, place.Size().y});
    caretImage_->Rect()->SetAnchoredPosition(place.Centre());
    caretImage_->color = lit && !isAllSelected_ ? label_->color : kClear;
    ShowSelection();
}

void InputField::ShowSelection() {
    if (!selectionImage_) return;
    const TextLayout& layout = label_->Typeset();
    const Box first = layout.Caret(0), last = layout.Caret(static_cast<int>(DecodeUtf8(text_).size()));
    // The field is one line, so a single band from the first caret place to the last covers the
    // text.
    const Box band{{first.min.x, first.min.y}, {last.max.x, first.max.y}};
    selectionImage_->Rect()->SetSize(band.Size());
    selectionImage_->Rect()->SetAnchoredPosition(band.Centre());
    selectionImage_->color = isAllSelected_ ? kSelectionColor : kClear;
}
