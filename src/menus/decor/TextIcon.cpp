#include "menus/decor/TextIcon.h"

#include "data/ExtensionMethods.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/SizeFitter.h"

REGISTER_BEHAVIOUR(TextIcon);

namespace {

/// The value of the first tag of this name, which is removed from the text; empty when there is none.
std::string TakeTag(std::string& text, std::string_view name) {
    const RichTextVar found = ReplaceRichTextVar(text, name);
    if (!found.tag.empty()) text = Replace(text, found.tag, "");
    return found.value;
}

}  // namespace

void TextIcon::SetText(std::string text) {
    if (const size_t iconAt = text.find("<icon="); iconAt != std::string::npos) {
        const std::string prefix = text.substr(0, iconAt);
        ReadAdjustments(text);
        ShowIcon(TakeTag(text, "icon"), prefix);
    } else if (img) {
        img->SetActive(false);
    }
    Text::SetText(std::move(text));
}

void TextIcon::ReadAdjustments(std::string& text) {
    if (const std::vector<std::string> offset = Split(TakeTag(text, "iOffset"), ','); Count(offset) == 2) {
        iconOffset = {ParseFloat(offset.front()), ParseFloat(offset.back()) + baseOffsetY};
    }
    if (const std::string width = TakeTag(text, "iWidth"); !width.empty()) iconWidth = ParseFloat(width);
}

void TextIcon::ShowIcon(const std::string& path, const std::string& prefix) {
    if (!img) AddIcon();
    img->SetActive(true);
    img->LoadSprite(path);
    img->Rect()->SetSize(Vec2(iconWidth));
    Text::SetText(prefix);
    img->Rect()->SetAnchoredPosition(iconOffset + Vec2(PreferredWidth(), 0));
}

void TextIcon::AddIcon() {
    // The rectangle hugs the words, so that they begin at its left edge however they are aligned.
    const Ref<SizeFitter> fitter = Object()->GetOrAdd<SizeFitter>();
    fitter->SetFits(true, fitter->Fits(kAxisY));

    constexpr Vec2 kLeftMiddle{0, 0.5f};
    img = SceneObject::Create("Icon", Object())->Add<Image>();
    img->keepAspect = true;
    img->Rect()->SetAnchors(Anchors::At(kLeftMiddle));
    img->Rect()->SetPivot(kLeftMiddle);
}
