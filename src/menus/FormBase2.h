#pragma once

#include <functional>
#include <vector>

#include "data/BaseGameObject.h"
#include "data/Utils.h"

class TweenAlpha;
class UiGroup;

/// Base of every screen of the menus; docs/screens.md shows how to write one. A screen is inactive until it is opened
/// and refreshes itself in `OnActivate`. The navigation acts on the current form, whichever screen it is called on.
class FormBase2 : public BaseGameObject {
public:
    /// Fades in and out.
    bool useTransitEffect = true;
    /// From `Open` to `Close`; the object stays active a little longer, while it fades.
    bool isOpened = false;
    /// For popups: opening draws it above the other open ones.
    bool requiresTopOnOpen = true;
    bool escapeKeyBack = true;
    /// Where `BackForm` leads from here.
    Ref<FormBase2> backForm;
    /// The page that shows, counted from 1; 0 when none was chosen.
    int tabOpen = 0;
    std::vector<Ref<SceneObject>> tabObject;

    /// Actions: Open, Close, ChangeForm(form, tab), BackForm, HomeForm, changeTab(index).
    void Describe(Fields& fields) override;
    bool ProcessKey(Key key) override;

    /// An override of either calls its base first. `OnActivate` runs inside `Open`.
    virtual void Open();
    virtual void Close();
    /// `onClose` runs once, inside the next `Close`, unless another `Open` comes first.
    void OpenWithCallback(std::function<void()> onClose);
    void PlayAnimTransit(bool opening);
    /// Added when first asked for.
    Ref<UiGroup> cg_form() const;

    /// Closes all popups and the current form, and opens `formNext`.
    static void ChangeForm(Ref<FormBase2> formNext, int tabOpening = 0);
    virtual void BackForm();
    static void HomeForm();
    /// Closes all popups and shows this page of the current form, counted from 0.
    static void changeTab(int index);

    /// A popup became, or stopped being, the top one.
    virtual void OnFocused() {}
    virtual void OnUnfocused() {}

protected:
    /// What the back key does here: by default the top bar's `BackForm`.
    virtual void OnBackKey();
    /// A fade ended, in either direction.
    virtual void OnFinished_twnAlpha_form();

private:
    void AddFade(bool isShowing);

    Ref<TweenAlpha> twnAlpha_form;
    std::function<void()> callback_onClose;
};
