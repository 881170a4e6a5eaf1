/*
 * Shows won rewards as a row of items that enter one after another. The other ways in turn their
 * input into list rows and end in the first `Show`, which waits for its turn, opens the popup,
 * renders, fits and staggers the rows, and blocks clicks for a moment. `Close` reports to the
 * tutorial and then runs the callback given to `Show`.
 */
#include "menus/popups/PopUpCongratulation.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Text.h"
#include "match/audio/AutoAudio.h"
#include "menus/GUIManager2.h"
#include "menus/TopBar.h"
#include "menus/lists/ListBase.h"
#include "menus/lists/ListItem.h"
#include "menus/tutorial/TutorialManagerGUI.h"

REGISTER_BEHAVIOUR(PopUpCongratulation);

namespace {

constexpr float kFirstRowDelay = 0.5f;
constexpr float kRowInterval = 0.3f;
constexpr float kClickBlockSeconds = 0.4f;

void DelayEntrance(const Ref<SceneObject>& row, float seconds) {
    for (const Ref<Tween>& tween : row->GetAllInChildren<Tween>()) {
        // Added to the delay the tween already has, so the parts of a row keep their offsets. It
        // suits fresh rows; a second call on the same row would add up.
        tween->delay += seconds;
        tween->Restart();
    }
    const Ref<AutoAudio> sound = row->Get<AutoAudio>();
    // Each row must carry an `AutoAudio`. Both delays get the sum: 0.1 plus 0.8 makes 0.9.
    sound->currentDelay = sound->delay += seconds;
}

}  // namespace

void PopUpCongratulation::Describe(Fields& fields) {
    PopUpBase2::Describe(fields);
    REQUIRED_FIELDS(txtLabel, animShow, listRewards, blockClick);
    OPTIONAL_FIELDS(itemWidth);
    fields.Action("ShowItem", [this](std::string itemId, int quantity) { ShowItem(itemId, quantity); });
}

void PopUpCongratulation::Show(const Json& data, bool isConfig, std::function<void()> onClose,
                               const std::string& title) {
    // Holds copies of the arguments, since it may run after this call has returned; `onClose` is
    // moved from only later.
    const auto showLater = [=, this] { Show(data, isConfig, onClose, title); };
    if (GUIManager2::instance() && GUIManager2::instance()->WaitsItsTurn(this, showLater)) return;
    Open();
    OnClosePopUp = std::move(onClose);
    txtLabel->SetText(title.empty() ? "恭喜你!" : title);
    listRewards->RenderList(isConfig ? ListBase::ItemsConfigToListData(data, "x") : data);
    // Counts the new rows, so it must follow `RenderList`.
    FitRows();
    animShow->Play("Show");
    StaggerRows(*listRewards);
    TopBar::instance()->RefreshResource();
    blockClick->SetActive(IsActive());
    After(kClickBlockSeconds, [this] { blockClick->SetActive(false); });
}

void PopUpCongratulation::Show(const std::vector<std::pair<std::string, int>>& itemsIdQuantity,
                               std::function<void()> onClose, const std::string& title) {
    // Pairs keep their order and allow the same id twice, which an object keyed by id would not.
    const Json rows = Json::Array();
    for (const auto& [itemId, quantity] : itemsIdQuantity) {
        rows.Add(Json::Object({{"icon", itemId}, {"value", Format("x{}", quantity)}}));
    }
    Show(rows, false, std::move(onClose), title);
}

void PopUpCongratulation::ShowItem(const std::string& itemId, int quantity, std::function<void()> onClose,
                                   const std::string& title) {
    Show(std::vector{std::pair(itemId, quantity)}, std::move(onClose), title);
}

void PopUpCongratulation::Close() {
    PopUpBase2::Close();
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::DoneFirstCube);
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::CloseReward);
    TopBar::instance()->RefreshResource();
    // A copy, because the callback may show the next reward.
    if (const auto onClose = OnClosePopUp) onClose();
}

void PopUpCongratulation::FitRows() const {
    const float room = listRewards->Get<UiRect>()->Width();
    const float needed = itemWidth * static_cast<float>(Count(listRewards->items));
    // Six rows of 200 need 1200, so a room of 900 scales the list to 0.75. Four rows need 800 and
    // set it back to 1, as does an `itemWidth` of 0.
    listRewards->Object()->SetLocalScale(Vec3(needed > room ? room / needed : 1));
}

void PopUpCongratulation::StaggerRows(const ListBase& rows) {
    // The rows are held back by 0.5, 0.8, 1.1 seconds and so on.
    float delay = kFirstRowDelay;
    for (const Ref<ListItem>& row : rows.items) {
        DelayEntrance(row->Object(), delay);
        delay += kRowInterval;
    }
}
