#pragma once

#include "engine/scene/Behaviour.h"

class Image;
class Text;
class UiGroup;

/// One star system's page on `FormChapter`.
class Chapter : public Behaviour {
public:
    /// The share of the system's enemies that are beaten; 0 while it is locked.
    static float Progress(int system);

    void Describe(Fields& fields) override;
    void Show(int system);
    /// Dims the page by its distance from the middle of the screen.
    void OnFrame() override;
    void SelectChapter() const;

private:
    int id = 0;
    Ref<Text> textChapter, textProgressionRate;
    Ref<Image> imageProgressionCore, imageChapter;
    Ref<UiGroup> openObj;
    Ref<SceneObject> textProgression, lockObj, completedObj;
};
