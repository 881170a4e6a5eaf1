#pragma once

#include <string>
#include <utility>

#include "menus/PopUpBase2.h"

class Animator;
class ListBase;
class Text;

/// Shows rewards that have been booked already, one after another. An empty title congratulates.
class PopUpCongratulation : public PopUpBase2 {
public:
    static Ref<PopUpCongratulation> instance() { return Utils::Instance<PopUpCongratulation>(); }
    /// Runs at every close, until the next `Show` replaces it.
    std::function<void()> OnClosePopUp;

    void Describe(Fields& fields) override;
    /// `data` is an array of rows `{icon, value, label?, duplicated?}`, or with `isConfig` an object `{id: amount}`.
    void Show(const Json& data, bool isConfig, std::function<void()> onClose = {}, const std::string& title = {});
    void Show(const std::vector<std::pair<std::string, int>>& itemsIdQuantity, std::function<void()> onClose = {},
              const std::string& title = {});
    void ShowItem(const std::string& itemId, int quantity, std::function<void()> onClose = {},
                  const std::string& title = {});
    void Close() override;
    /// Lets fresh reward rows pop in one after another, each with its sound.
    static void StaggerRows(const ListBase& rows);

private:
    void FitRows() const;

    Ref<Text> txtLabel;
    Ref<Animator> animShow;
    Ref<ListBase> listRewards;
    /// What one row takes of the strip, its spacing included.
    float itemWidth = 100;
    Ref<SceneObject> blockClick;
};
