#pragma once

#include "engine/scene/Behaviour.h"

class Image;
class Particles;
class Text;

/// One planet's button, on the planet list or the galaxy map. A template sets only the parts that its screen uses.
class Planet : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void SelectPlanet() const;

    /// Its index in its system.
    int id = 0;
    Ref<Image> icon, imgStatus, imgBoss, imgCompleted, imgLock, imgLineConnect;
    Ref<Text> txtNamePlanet, txtDefeatEnemy, txtPower, txtWeakenBoss;
    /// Marks: selected, conquered.
    Ref<SceneObject> activeObj, lastObj;
    /// The energy that it feeds its lord until it is conquered.
    Ref<Particles> beam;
};
