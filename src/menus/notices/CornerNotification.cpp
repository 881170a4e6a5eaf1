#include "menus/notices/CornerNotification.h"

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"

REGISTER_BEHAVIOUR(CornerNotification);

void CornerNotification::Describe(Fields& fields) {
    REQUIRED_FIELDS(txtTitle, txtDesc, tweens, cg);
    ACTIONS(Show, OnFinishHide);
}

void CornerNotification::Show(const std::string& title, const std::string& desc, float autoHideTime) {
    SetActive(true);
    txtTitle->SetText(title);
    txtDesc->SetText(desc);
    if (autoHideTime > 0) After(autoHideTime, [this] { Hide(); });
    Utils::PlayTweens(tweens, false, true, true);
}

void CornerNotification::Hide() const { Utils::PlayTweens(tweens, false, false, true); }

void CornerNotification::OnFinishHide() {
    if (cg->alpha <= 0) SetActive(false);
}
