#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Json.h"
#include "engine/scene/Behaviour.h"

class Graphic;
class Image;
class Text;
class Tween;
class UiGroup;
class UiRect;

/// The speech box of both tutorials. A dialog's record places it, sizes it and names its speaker; it glides there in
/// real time. `Tutorial/DialogBox` is its template.
class DialogBox : public Behaviour {
public:
    static constexpr float defaultDialogBG = 1;

    /// From `ShowDialog` until `HideDialog`.
    bool isShown = false;

    /// `transData` may be null; the keys that it lacks are filled in from its `transPreset` object. `useBlocker`
    /// swallows every touch and, if `clickable`, offers the continue button, which calls `onContinue`.
    void ShowDialog(const std::string& content, std::function<void()> onContinue, const Json& transData,
                    bool useBlocker, bool blockVisible, bool clickable);
    void HideDialog();
    /// Leaves the screen until the next dialog, but still counts as shown.
    void FadeOut() const;
    /// Makes way for something shown over the dialog, which then takes no touch, and comes back as it was shown.
    void StepAside(bool aside);
    void OnClickContinue();
    void OnClickClose() { HideDialog(); }
    void OnFinishTwnAlphaAll();
    void SetDialogBG(float amount) const;

    void Describe(Fields& fields) override;
    void OnFrame() override;
    void OnDeactivate() override;

private:
    void Arrange(const Json& data);
    void TransformTo(const Json& data);
    void ShowAvatar(const Json& data);
    Ref<UiRect> AvatarOf(const std::string& id);
    void Flip(bool isFlipped) const;
    void Glide();

    Ref<UiGroup> cgAll, cgDialog;
    Ref<Tween> twnAlpha_all, twnAlpha_container, twnAlpha_btnContinue, twnAlpha_block;
    Ref<UiRect> container, containerText, imgAvatar;
    /// The last two turn back what the first mirrors.
    Ref<SceneObject> flipAll, flipText, flipContinue;
    Ref<Text> txtDialog;
    Ref<Image> dialogBG;
    /// Tinted for the speaker's side.
    std::vector<Ref<Graphic>> gsDialog;
    Color colorAlly, colorEnemy;

    std::function<void()> callback;
    std::map<std::string, Ref<UiRect>> cacheAvatars;
    Vec2 targetPos{0}, targetSize{0};
    float transDur = 0, curTransDur = 0;
    bool isFirstTime = true;
    /// How the group of the continue button and blocker was shown, for coming back from aside.
    bool shownBlocking = false, shownInteractable = false;
    /// Faded out for the time being, and kept, text and all.
    bool isAside = false;
};
