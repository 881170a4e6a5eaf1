#pragma once

#include <vector>

#include "menus/PopUpBase2.h"

class Button;
class ListBase;
class ScrollView;
class Sprite;
class Text;

/// The day's quests (`tabOpen` 0) and the achievements (1). It also sells a new draw of the quests.
class PopUpAchievements : public PopUpBase2 {
public:
    static Ref<PopUpAchievements> instance() { return Utils::Instance<PopUpAchievements>(); }

    /// At least two.
    std::vector<Ref<Sprite>> questIconSprites;
    Ref<ListBase> listDailyQuests, listAchievement;
    Ref<SceneObject> loading;
    /// The menu tutorial holds it still while it points at a claim button.
    Ref<ScrollView> srListQuest;
    /// Each tab's idle and active look.
    Ref<SceneObject> textDailyQuestHide, textDailyQuestActive, textAchievementHide, textAchievementActive;
    Ref<SceneObject> icon_AttentionQuest, icon_AttentionAchievement;
    int refreshCost = 5;

    void Describe(Fields& fields) override;
    void Open() override;
    void Close() override;

    void TurnOnDailyQuest();
    void TurnOnAchievement();
    /// Draws new quests first when those in the save are of an earlier day.
    void RefreshDailyQuest() const;
    void RefreshAchievement() const;
    void OnAchievementSyncFinish(bool success) const;

    void RefreshCost();
    void OnClickRefresh();
    void AnswerBuyDiamond(bool ans);
    /// A position in `questIconSprites`, never the same twice running.
    int GetRandomQuestIcon();

private:
    void ShowTab(int tab);
    void SetBusy(bool isBusy) const;

    Ref<ScrollView> srListAch;
    Ref<Button> btnRefresh;
    Ref<Text> txtRefreshCost;
    Ref<Sprite> lastQuestIconSprite;
};
