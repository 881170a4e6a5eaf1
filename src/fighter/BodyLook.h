#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"

class RenderGroup;

/// Colours a whole figure by its state, through the render group on its object. The states stack, so each can come
/// and go without knowing of the others. No rule reads it.
class BodyLook : public Behaviour {
public:
    /// The true form's sheen, and how solid the figure is meanwhile.
    Color trueFormCoat = kClear;
    float trueFormOpacity = 1;

    /// For the enemy's copy of a hero that the player fields too.
    void SetGrey(bool isOn) { isGrey = isOn; }
    void SetFrozen(bool isOn) { isFrozen = isOn; }
    void SetTrueForm(bool isOn, bool isInstant);
    /// Whitens the figure, then fades over so many real seconds, so that slow motion does not hold the glare.
    void Flash(float strength, float seconds);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnLateFrame() override;

private:
    Ref<RenderGroup> group;
    bool isGrey = false, isFrozen = false, isInTrueForm = false;
    float trueFormShare = 0, flash = 0, flashFadeRate = 0;
};
