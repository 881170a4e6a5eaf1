#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"

class Graphic;
class Hero2DAnim;
class Image;
class Text;

/// Stands the save's selected hero on the home screen, lit in the colour of the hero's class.
class HeroShowcase : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnActivate() override;

private:
    Ref<Hero2DAnim> stand;
    Ref<Text> heroName;
    Ref<Image> classIcon;
    std::vector<Ref<Graphic>> lights;
    /// By class index.
    std::vector<Color> classColors;
};
