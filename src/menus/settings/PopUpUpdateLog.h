#pragma once

#include "menus/PopUpBase2.h"

class FactoryObject;
class Text;

/// The notes of the game table's `updateLog`, by chapter.
class PopUpUpdateLog : public PopUpBase2 {
public:
    static Ref<PopUpUpdateLog> instance() { return Utils::Instance<PopUpUpdateLog>(); }

    void Describe(Fields& fields) override;
    void OnActivate() override;

    void OpenPopUp() { Open(); }
    void ClickToChapter(int index) const;

private:
    Ref<Text> textUpdateLog, textTitle, textLog;
    /// Each row is a button with a `ListItem`.
    Ref<FactoryObject> listChapter;
};
