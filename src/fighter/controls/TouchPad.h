#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Signal.h"

class Image;
class Tween;

/// A group of on-screen buttons that holds at most one of them at a time. It only reports presses and releases by id;
/// `CharController` decides what they mean.
class TouchPad : public Behaviour {
public:
    static constexpr int kNone = -1;

    /// By id. The button itself is its highlight's parent.
    std::vector<Ref<Image>> imgHighlights;
    /// By id: the glows that suggest a button.
    std::vector<Ref<Tween>> twnAlpha_Highlights_g;
    std::vector<Ref<Image>> cooldowns;
    int fingerId = kNone;
    int buttonDown = kNone;
    /// The flag is false for a press made by sliding onto the button.
    Signal<int, bool> EventOnButtonDown;
    Signal<int> EventOnButtonUp;

    /// Ignored while another button is held.
    void OnButtonDown(int index);
    /// Releases the held button, whichever one reports it.
    virtual void OnButtonUp(int index);
    /// Moves the hold to this button.
    virtual void OnButtonEnter(int index);
    void OnButtonExit(int /*index*/) {}
    /// Takes over from any held button. No finger belongs to such a press.
    void OnKeyDown(int index, bool isOrganic);

    virtual void ApplyButtonDown(int index, bool isOrganic);
    virtual void ApplyButtonUp(int index);
    /// On is the look of a release: the highlight fades and the button springs back.
    void FlashButton(int index, bool isOn);
    virtual void FlashButtonG(int index, bool isOn);
    /// All zeros unless the pad's finger is on the screen.
    Touch currentTouch() const;
    Ref<SceneObject> ButtonAt(int index) const;

    void Describe(Fields& fields) override;

protected:
    /// The id that a press of this button reports.
    virtual int ReportedId(int index) const { return index; }
    virtual bool SwellsWhenPressed(int /*index*/) const { return true; }
    virtual void OnFingerPress() {}
    void Light(int index);
    void HideGlows();
    /// Lets go, and clears every highlight, glow and cooldown.
    void ResetButtons();
};
