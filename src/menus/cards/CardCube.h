#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

class Button;
class Image;
class Text;
class TweenAlpha;
class TweenPosition;

/// The parts of a tile for a cube, a prize or a skill, for a screen to fill. All are optional.
class CardCube : public Behaviour {
public:
    /// Its place in its list.
    int idCard = 0;
    std::string idCube;

    Ref<Image> imageBase, imageCube, imageType, imageActive;
    Ref<Text> nameCube, nameFather, amount, info, textButton;
    Ref<Button> button;
    Ref<SceneObject> lockObj, openObj, noteObj;
    Ref<TweenAlpha> tweenAlpha;
    Ref<TweenPosition> tweenPosition;
    /// The labels of a skill's requirements.
    std::vector<Ref<SceneObject>> unlockSkill;

    void Describe(Fields& fields) override;
};
