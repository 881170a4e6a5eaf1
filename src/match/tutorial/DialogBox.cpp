/*
 * Shows a tutorial speaker's box, lays it out from a step's data and passes presses of its button
 * on to the caller. ShowDialog stores the callback and has Arrange set the look and the target,
 * towards which OnFrame then glides the box. The fades decide when the object goes inactive: a
 * finished one reaches OnFinishTwnAlphaAll, which spares a box that has merely stepped aside. What
 * the box does with touches is remembered at each showing, so that it can be given back after such
 * a pause.
 */
#include "match/tutorial/DialogBox.h"

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiRect.h"
#include "fighter/controls/CharController.h"
#include "match/GameManager.h"
#include "match/tutorial/BoxedMask.h"

REGISTER_BEHAVIOUR(DialogBox);

namespace {

constexpr float kGlideSeconds = 1.5f;
constexpr int kTextSize = 59;
constexpr float kTextSideInset = 40, kTextTopInset = 30;

Vec2 PairOr(const Json& data, std::string_view key, Vec2 fallback) {
    return data.ContainsKey(key) ? Vec2(data[key][0].ToFloat(), data[key][1].ToFloat()) : fallback;
}

/// The step as its preset completes it: a copy, since the step is a lesson table's own.
Json FilledFromPreset(const Json& step) {
    const Json data = step.Clone();
    if (!data.ContainsKey("transPreset")) return data;
    // The preset fills gaps only: a step with its own "size" keeps it, and takes "dim" from the
    // preset if it names none.
    for (const auto& [key, value] : data["transPreset"].Members()) {
        if (!data.ContainsKey(key)) data.Set(key, value);
    }
    return data;
}

}  // namespace

void DialogBox::Describe(Fields& fields) {
    REQUIRED_FIELDS(cgAll, cgDialog, twnAlpha_all, twnAlpha_container, twnAlpha_btnContinue, twnAlpha_block);
    REQUIRED_FIELDS(container, containerText, imgAvatar, flipAll, flipText, flipContinue, txtDialog, dialogBG);
    REQUIRED_FIELDS(gsDialog, colorAlly, colorEnemy);
    ACTIONS(OnClickContinue, OnClickClose, OnFinishTwnAlphaAll);
}

void DialogBox::ShowDialog(const std::string& content, std::function<void()> onContinue, const Json& transData,
                           bool useBlocker, bool blockVisible, bool clickable) {
    isShown = true;
    isAside = false;
    callback = std::move(onContinue);
    curTransDur = 0;
    SetActive(true);
    twnAlpha_all->PlayForward();
    twnAlpha_container->PlayForward();
    // The speaker and the box come in whole as they fade in.
    Display::WaitForPictures(twnAlpha_all->duration);
    if (!transData.IsNull()) Arrange(transData);
    // A step without words has still set the mask's dim and the layout by now; only the box is put
    // away.
    if (content.empty()) {
        HideDialog();
    } else {
        txtDialog->SetText(content);
    }

    cgDialog->blocksTouches = useBlocker;
    // `clickable` counts only together with `useBlocker`: a box that lets touches through has no
    // continue button to press.
    cgDialog->interactable = useBlocker && clickable;
    twnAlpha_btnContinue->Play(cgDialog->interactable);
    twnAlpha_block->Play(useBlocker && blockVisible);
    // StepAside gives back these values, and not simply true, so a box that could not be clicked
    // does not become clickable after a popup.
    shownBlocking = cgDialog->blocksTouches;
    shownInteractable = cgDialog->interactable;
    // Cleared after Arrange, which puts the first box straight at its target, with nowhere to
    // glide from.
    isFirstTime = false;
}

void DialogBox::StepAside(bool aside) {
    // Set before the fade starts, because the end of that fade reads it to decide whether the box
    // may be deactivated.
    isAside = aside;
    twnAlpha_all->Play(!aside);
    cgDialog->blocksTouches = !aside && shownBlocking;
    cgDialog->interactable = !aside && shownInteractable;
}

void DialogBox::HideDialog() {
    FadeOut();
    twnAlpha_container->PlayReverse();
    isShown = isAside = false;
    // Gives the fighter's controls back; in the menus there is no match to ask.
    if (GameManager::instance()) GameManager::instance()->charCtrl->SetIsBlocked(false);
}

void DialogBox::FadeOut() const {
    twnAlpha_all->PlayReverse();
    cgDialog->interactable = false;
}

void DialogBox::OnClickContinue() {
    if (!callback) return HideDialog();
    // Called on a copy, because it usually shows the next dialog, which replaces it.
    const std::function<void()> onContinue = callback;
    onContinue();
}

void DialogBox::OnFinishTwnAlphaAll() {
    // Fading in ends here too, so the alpha tells which way the fade went.
    if (cgAll->alpha <= 0 && !isAside) SetActive(false);
}

void DialogBox::SetDialogBG(float amount) const { dialogBG->SetAlpha(amount); }

void DialogBox::OnFrame() {
    if (curTransDur < transDur) Glide();
    // Enter stands in for a tap on the button, so it has to pass the same test of `interactable`.
    if (Input::KeyPressed(Key::Enter) && cgDialog->interactable && UiQuery::TapPoint(*flipContinue)) OnClickContinue();
}

void DialogBox::OnDeactivate() { txtDialog->SetText(""); }

// Glide time, dimming, text and flip fall back to fixed defaults when the step and its preset
// leave them out, so nothing of these carries over from the step before.
void DialogBox::Arrange(const Json& step) {
    const Json data = FilledFromPreset(step);
    TransformTo(data);
    transDur = data.Get("transDur", kGlideSeconds).ToFloat();
    BoxedMask::instance()->SetDim(data.Get("dim", BoxedMask::defaultDim).ToFloat());
    SetDialogBG(data.Get("dialogBG", defaultDialogBG).ToFloat());
    ShowAvatar(data);
    txtDialog->SetFontSize(data.Get("textSize", kTextSize).ToFloat());
    const Vec2 sides = PairOr(data, "textStretchX", Vec2(kTextSideInset));
    containerText->SetInsets({.left = sides.x, .top = kTextTopInset, .right = sides.y, .bottom = 0});
    Flip(data.Get("flipped", false).ToBool());
}

void DialogBox::TransformTo(const Json& data) {
    Vec2 pos = PairOr(data, "pos", Flat(container->Object()->LocalPosition()));
    targetSize = PairOr(data, "size", container->Size());
    // The margins override "pos" and "size" along this axis. On a canvas 1280 wide, margins of 100
    // and 200 give an x of 100 and a width of 980.
    if (data.ContainsKey("stretchX")) {
        const Vec2 margins = PairOr(data, "stretchX", Vec2(0));
        pos.x = margins[0];
        targetSize.x = Canvas::kSize.x - margins[0] - margins[1];
    }
    if (data.ContainsKey("stretchY")) {
        // Here the second margin gives the position: on a canvas 720 high, 40 and 60 give a height
        // of 620 and, after the change of sign below, a target y of -60.
        const Vec2 margins = PairOr(data, "stretchY", Vec2(0));
        pos.y = margins[1];
        targetSize.y = Canvas::kSize.y - margins[0] - margins[1];
    }
    targetPos = {pos.x, -pos.y};

    const float anchorX = data.Get("anchorX", 0).ToFloat();
    const float anchorWas = container->GetAnchors().min.x;
    const Vec2 anchor{anchorX, container->GetAnchors().min.y};
    // A box whose anchor moves stays where it stands and glides from there: read from the new anchor, its old place
    // would throw it across the screen, over the controls, before it glides back.
    Vec2 standing = container->AnchoredPosition();
    // The shift holds because the pivot below takes the same x as the anchor. For a box 480 wide
    // at 100 on a canvas 1280 wide, going from anchor 0 to 1 gives 100 - 800 = -700, which is the
    // same place.
    standing.x += (anchorWas - anchorX) * (Canvas::kSize.x - container->Size().x);
    container->SetAnchors({anchor, anchor});
    container->SetPivot({anchorX, container->Pivot().y});
    container->SetAnchoredPosition(isFirstTime ? targetPos : standing);
}

void DialogBox::ShowAvatar(const Json& data) {
    // Hides the last speaker before `imgAvatar` is pointed at another; a step that names none
    // shows none.
    imgAvatar->SetActive(false);
    if (!data.ContainsKey("avatar")) return;
    imgAvatar = AvatarOf(data["avatar"].ToString());
    imgAvatar->SetActive(true);
    imgAvatar->SetSize(PairOr(data, "avatarSize", Vec2(container->Height())));
    // Needs the size set just above, as the default x is the avatar's own new width.
    imgAvatar->SetAnchoredPosition(PairOr(data, "avatarPos", {imgAvatar->Width(), imgAvatar->AnchoredPosition().y}));
}

Ref<UiRect> DialogBox::AvatarOf(const std::string& id) {
    // A reference into the cache: filling it below stores the avatar under its id, so each is
    // built once and later only shown and hidden.
    Ref<UiRect>& avatar = cacheAvatars[id];
    if (avatar) return avatar;
    avatar = Template::Place("Prefabs/GUI2/Tutorial/" + id, imgAvatar->Object()->Parent())->Get<UiRect>();
    avatar->Object()->SetLocalScale(imgAvatar->Object()->LocalScale());
    avatar->SetAnchors(imgAvatar->GetAnchors());
    avatar->SetPivot(imgAvatar->Pivot());
    avatar->SetAnchoredPosition(imgAvatar->AnchoredPosition());
    return avatar;
}

void DialogBox::Flip(bool isFlipped) const {
    // A part that lies inside another flipped one is mirrored twice, and so reads the right way
    // round.
    for (const Ref<SceneObject>& part : {flipAll, flipText, flipContinue}) {
        part->SetLocalScale({isFlipped ? -1 : 1, 1, 1});
    }
    Color tint = isFlipped ? colorEnemy : colorAlly;
    for (const Ref<Graphic>& graphic : gsDialog) {
        // Each graphic keeps its own transparency and takes only the side's colour.
        tint.a = graphic->color.a;
        graphic->color = tint;
    }
}

void DialogBox::Glide() {
    curTransDur += Time::RealDelta();
    const float share = curTransDur / transDur;
    // The share is taken of the way still left, not of the whole way, so the box slows as it nears
    // and is almost there well before `transDur`. With 100 units to go, a share of 0.1 moves it
    // 10, and 0.11 then moves it 9.9 of the remaining 90.
    container->SetSize(Lerp(container->Size(), targetSize, share));
    container->SetAnchoredPosition(Lerp(container->AnchoredPosition(), targetPos, share));
}
