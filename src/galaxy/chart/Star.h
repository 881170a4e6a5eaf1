#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

class Image;
class Text;

/// One star system's marker on the galaxy map.
class Star : public Behaviour {
public:
    void Describe(Fields& fields) override;
    /// Reads the system from the save. A lord who was ever beaten counts as conquered, and is marked so.
    void ShowStar(int system);
    std::string info() const;

    int planetAmount = 0, planetCompletedAmount = 0;
    bool isOpen = false, isBossKilled = false, isCompleted = false;

private:
    Ref<Image> imgStatus;
    Ref<SceneObject> imgLock, imgCompleted;
    Ref<Text> txtNameStar;
};
