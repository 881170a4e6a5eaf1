/*
 * Lists the update log's chapters from the configuration and shows the text of the one chosen.
 * Each activation fills the rows anew and connects them to `ClickToChapter`, then opens the first
 * chapter. Row numbers and chapter numbers are the same, so both must keep their order.
 */
#include "menus/settings/PopUpUpdateLog.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/FactoryObject.h"
#include "menus/lists/ListItem.h"

REGISTER_BEHAVIOUR(PopUpUpdateLog);

void PopUpUpdateLog::Describe(Fields& fields) {
    PopUpBase2::Describe(fields);
    REQUIRED_FIELDS(textUpdateLog, textTitle, textLog, listChapter);
    ACTIONS(OpenPopUp);
}

void PopUpUpdateLog::OnActivate() {
    const Json chapters = ConfigManager::CONFIG_Game["updateLog"];
    listChapter->CreateObj(chapters.Count());
    for (int index = 0; index < chapters.Count(); ++index) {
        const Ref<SceneObject> row = At(listChapter->listComponents, index);
        row->Get<ListItem>()->txtLabel->SetText(chapters[index]["category"].ToString());
        // This runs at every activation. On a row used before, the old handler would stay and the
        // click would be handled twice.
        row->Get<Button>()->onClick.Clear();
        row->Get<Button>()->onClick.Connect(this, [this, index] { ClickToChapter(index); });
        ConfigManager::AttachUIAudio(row);
    }
    textUpdateLog->SetText(ConfigManager::CONFIG_Game["updateLogTitle"].ToString());
    ClickToChapter(0);
}

void PopUpUpdateLog::ClickToChapter(int index) const {
    const std::vector<Ref<SceneObject>>& rows = listChapter->listComponents;
    // Every row is told, so the one chosen before loses its mark.
    for (int row = 0; row < Count(rows); ++row) At(rows, row)->Get<ListItem>()->SetSelected(row == index);
    const Json chapter = ConfigManager::CONFIG_Game["updateLog"][index];
    textTitle->SetText(chapter["title"].ToString());
    textLog->SetText(chapter["text"].ToString());
}
