/*
 * Holds a choice and, on a click, builds a temporary canvas with a copied list and a row for each
 * option. Open builds that overlay under the outermost canvas; a click on a row or on the overlay
 * goes to Close, which tears it down.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

REGISTER_BEHAVIOUR(Dropdown);

namespace {

constexpr int kOverlayOrder = 30000;

// Moves a box that fits by the least that brings it inside: with bounds 0 to 100, a box from 80 to
// 110 moves by -10. One that is too large lines up with the upper bounds and sticks out below the
// lower ones.
void KeepInside(const UiRect& rect, const Box& bounds) {
    const Box box = rect.WorldBox();
    const Vec2 corner = glm::min(glm::max(box.min, bounds.min), bounds.max - box.Size());
    rect.Object()->Move(WithZ(corner - box.min));
}

}  // namespace

void Dropdown::Describe(Fields& fields) {
    Control::Describe(fields);
    REQUIRED_FIELDS(list_, row_);
    OPTIONAL_FIELDS(options_, value_, caption, onChanged);
}

void Dropdown::OnAssembled() {
    Control::OnAssembled();
    SetValueSilently(value_);
}

void Dropdown::OnDeactivate() {
    Control::OnDeactivate();
    Close();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) Open();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // Open rows hold indices into the old options, so they go first.
    Close();
    options_ = std::move(options);
    SetValueSilently(value_);
}

void Dropdown::SetValue(int value) {
    const int before = value_;
    SetValueSilently(value);
    if (value_ != before) onChanged.Emit(value_);
}

void Dropdown::SetValueSilently(int value) {
    // With three options 7 becomes 2; with none the value is 0.
    value_ = Clamp(value, 0, std::max(static_cast<int>(options_.size()) - 1, 0));
    if (caption) caption->SetText(options_.empty() ? "" : options_.at(value_));
}

void Dropdown::Open() {
    if (overlay_ || options_.empty()) return;
    overlay_ = SceneObject::Create(Name() + " Options", Canvas::Of(RawObject())->Object());
    overlay_->Add<Canvas>()->order = kOverlayOrder;
    overlay_->Add<PointerEvents>()->onClick.Connect(this, [this] { Close(); });

    const Ref<UiRect> list = CopyListIntoOverlay();
    // The member row_ points into the original list, so its counterpart in the copy is found by
    // name.
    const Ref<SceneObject> pattern = list->Object()->FindDeep(row_->Name());
    pattern->SetActive(false);
    for (int i = 0; i < std::ssize(options_); ++i) AddRow(i, pattern->Parent());
    list->SetActive(true);
    // The list needs its final size before it can be kept inside the screen.
    Layout::Now();
    KeepInside(*list, overlay_->Get<UiRect>()->WorldBox());
}

void Dropdown::Close() {
    // Emptying the member first makes a nested call return at once.
    const Ref<SceneObject> overlay = std::exchange(overlay_, nullptr);
    if (!overlay) return;
    overlay->SetActive(false);
    overlay->Destroy();
}

Ref<UiRect> Dropdown::CopyListIntoOverlay() {
    const Ref<UiRect> rect = list_->Copy(overlay_)->Get<UiRect>();
    rect->SetAnchors({});
    rect->SetSize(list_->Get<UiRect>()->Size());
    rect->SetPosition(list_->Position());
    return rect;
}

void Dropdown::AddRow(int index, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> row = row_->Copy(parent);
    row->SetName(Format("Option {}", index));
    row->SetActive(true);
    row->GetInChildren<Text>()->SetText(options_.at(index));
    if (const Ref<Toggle> toggle = row->Get<Toggle>()) toggle->SetOnSilently(index == value_);
    row->GetOrAdd<PointerEvents>()->onClick.Connect(this, [this, index] {
        // Closing comes first, so listeners to onChanged find the list closed.
        Close();
        SetValue(index);
    });
}
