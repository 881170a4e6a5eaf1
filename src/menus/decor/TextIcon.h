#pragma once

#include "engine/ui/Text.h"

class Image;

/// A text with one picture in it: `<icon=path>` puts that sprite after the words before the tag. `<iOffset=x,y>` and
/// `<iWidth=w>` adjust it, for this text and those that follow.
class TextIcon : public Text {
public:
    void SetText(std::string text) override;

private:
    static constexpr float baseOffsetY = -5;

    void ReadAdjustments(std::string& text);
    void ShowIcon(const std::string& path, const std::string& prefix);
    void AddIcon();

    Vec2 iconOffset{0};
    float iconWidth = 70;
    Ref<Image> img;
};
