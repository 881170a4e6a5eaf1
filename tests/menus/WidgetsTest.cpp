/*
 * Checks the menu widgets one by one: pagers, lists, factories, tweens, text helpers and scalers.
 * Each test builds its widget from a short inline template, calls it directly or steps frames, and
 * compares the resulting objects and texts. Tests that need real touches start a DrivenGame and
 * switch off the scene's own Canvas first. Where objects are destroyed or widgets update
 * themselves, frames must run before the result is read.
 */
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "menus/FactoryObject.h"
#include "menus/cards/HeroVersusScroll.h"
#include "menus/decor/TextIcon.h"
#include "menus/helpers/InputFieldUserName.h"
#include "menus/helpers/RatioScaler.h"
#include "menus/helpers/ScrollSnapRect.h"
#include "menus/lists/ListBase.h"
#include "menus/lists/ListItem.h"
#include "menus/lists/TextTable.h"
#include "menus/tweens/TweenLength.h"
#include "menus/tweens/TweenNumber.h"
#include "support/DrivenGame.h"
#include "support/SmallGame.h"

namespace {

// Three pages, each as wide as the 800 unit view, lie side by side around the middle, so the strip
// stands at x = 800 for the first page, 0 for the second and -800 for the third. The dots stand 10
// apart.
constexpr std::string_view kPager = R"(
Canvas: {}
children:
  - name: Pager
    UiRect: {size: [800, 400]}
    ScrollView: {content: $Pages, horizontal: true, vertical: false}
    ScrollSnapRect: {}
    BannerNewHero: {imageDot: $Dots/*, scrollSnapRect: $self}
    children:
      - {name: Pages, UiRect: {size: 400}, children: [{repeat: 3, UiRect: {size: [800, 400]}}]}
      - {name: Dots, children: [{repeat: 3, name: Dot$(index), position: [$(index * 10), 0]}]}
)";

}  // namespace

TEST(ScrollSnapRect, AFlickTurnsThePageAndASlowDragFallsBack) {
    DrivenGame game;
    game.Run("scene WidgetSheet\n call Canvas SetActive(false)");
    const Ref<ScrollSnapRect> pager = Template::PlaceText(kPager)->GetInChildren<ScrollSnapRect>();
    // Both swipes drag the same 120 units to the left; only the time the finger rests before it
    // lifts differs, so time alone decides whether the page turns.
    const auto swipe = [&](float seconds) {
        game.Run(
            Format("wait 0.1\n touch 0 down 700 360\n touch 0 move 680 360\n touch 0 move 580 360\n wait {}\n touch 0 "
                   "up\n wait 1",
                   seconds));
    };
    swipe(0.4f);
    EXPECT_FLOAT_EQ(World::Find("Pager/Pages")->Position().x, 800);
    swipe(0.1f);
    EXPECT_FLOAT_EQ(World::Find("Pager/Pages")->Position().x, 0);
    // Dot0 began at 0 and now stands at 10, the place of the second page: the first dot marks the
    // page by moving there.
    EXPECT_FLOAT_EQ(World::Find("Dot0")->LocalPosition().x, 10);
    // Page 7 is past the end and is held to the last index, 2.
    pager->SetPage(7);
    EXPECT_EQ(pager->selectedIndex(), 2);
    game.Run("wait 3");
    EXPECT_EQ(pager->selectedIndex(), 0) << "the banner starts over after its last page";
}

TEST(ButtonScaleOnPress, GrowsWhileHeldAndGoesBackOnRelease) {
    DrivenGame game;
    game.Run("scene WidgetSheet\n call Canvas SetActive(false)");
    const Ref<SceneObject> button = Template::PlaceText(R"(
Canvas: {}
children:
  - {name: Pressable, scale: [2, 2, 1], UiRect: {size: [200, 100]}, Image: {touch: true}, ButtonScaleOnPress: {scaleMult: 1.25}}
)")
                                        ->Find("Pressable");
    game.Run("wait 0.1\n touch 0 down 640 360\n wait 0.1");
    // The factor multiplies the button's own scale, 2 * 1.25 = 2.5, and z as well. Release must
    // bring back 2, 2, 1 and not a plain scale of 1.
    EXPECT_EQ(button->LocalScale(), Vec3(2.5f, 2.5f, 1.25f));
    game.Run("touch 0 up\n wait 0.1");
    EXPECT_EQ(button->LocalScale(), Vec3(2, 2, 1));
}

TEST(ListBase, ARefreshKeepsItsRowsAndARenderReplacesThem) {
    const Ref<ListBase> list = Template::PlaceText(
                                   "{ListBase: {itemPrefab: $Row}, children: [{name: Row, active: false, Text: {}, "
                                   "ListItem: {txtLabel: $self}}]}")
                                   ->Get<ListBase>();
    // The second entry has no label, which must not stop the list from being made.
    list->RenderList(Yaml("[{label: Potion}, {}]"));
    const Ref<ListItem> first = list->items.front();
    EXPECT_EQ(first->txtLabel->GetText(), "Potion");
    // With true the rows are filled again in place, so the handle taken before still points to a
    // live row. The label is also translated on its way to the text.
    list->RenderList(Yaml("[{label: MISC.}, {}]"), true);
    EXPECT_EQ(first->txtLabel->GetText(), "混合的");
    list->RenderList(nullptr);
    // The removed rows are gone only once frames have run; the handle then reads as null.
    RunFrames();
    EXPECT_FALSE(first);
    EXPECT_TRUE(list->items.empty());
}

TEST(ListBase, RowsMadeAheadAreTakenInOrderByRowsOfTheirOwnTemplateOnly) {
    const Ref<SceneObject> shelf = Template::PlaceText(R"(
ListBase: {itemPrefabs: [$Small, $Large]}
children:
  - {name: Small, active: false, Text: {}, ListItem: {txtLabel: $self}}
  - {name: Large, active: false, Text: {}, ListItem: {txtLabel: $self}}
  - {name: Footer}
)");
    const Ref<ListBase> list = shelf->Get<ListBase>();
    // Asks for up to two spare rows of the template at index 1. Each call makes at most one and
    // returns whether it did, so the third returns false.
    EXPECT_TRUE(list->MakeRowAhead(2, 1));
    EXPECT_TRUE(list->MakeRowAhead(2, 1));
    EXPECT_FALSE(list->MakeRowAhead(2, 1));
    // The two spare rows are the last children, so the first of them is next to last.
    const Ref<SceneObject> firstAhead = shelf->Child(shelf->ChildCount() - 2);
    EXPECT_FALSE(firstAhead->IsActiveSelf());

    // Drawn from template 0, so the spare rows of template 1 must stay unused.
    list->RenderList(Yaml("[{label: A}, {label: B}, {label: C}]"), false, 0);
    for (const Ref<ListItem>& row : list->items) EXPECT_NE(row->Object(), firstAhead) << "another template's";
    // Three rows are needed and two are spare: the first spare becomes row 0 and one more row has
    // to be made.
    list->RenderList(Yaml("[{label: A}, {label: B}, {label: C}]"), false, 1);
    RunFrames();
    ASSERT_EQ(list->items.size(), 3u);
    EXPECT_EQ(list->items[0]->Object(), firstAhead);
    std::vector<Ref<SceneObject>> shown, rows;
    for (int i = 0; i < shelf->ChildCount(); ++i) {
        if (shelf->Child(i)->IsActiveSelf()) shown.push_back(shelf->Child(i));
    }
    for (const Ref<ListItem>& row : list->items) rows.push_back(row->Object());
    // The footer was there before the rows, so it comes first among the active children. Comparing
    // the whole list also shows that the rows of the earlier template are gone and no spare is
    // left showing.
    rows.insert(rows.begin(), shelf->Find("Footer"));
    EXPECT_EQ(shown, rows) << "after the rest, in their order";
    EXPECT_EQ(list->items[1]->txtLabel->GetText(), "B");
    EXPECT_TRUE(list->MakeRowAhead(1, 1)) << "once taken, made again";
}

TEST(FactoryObject, FewerCopiesHideTheRestAndMoreMakeOnlyWhatIsMissing) {
    const Ref<SceneObject> shelf = Template::PlaceText(R"(
FactoryObject: {componentBase: $Card, firstObj: $Header, lastObj: $Footer}
children: [{name: Header}, {name: Card, active: false}, {name: Footer}]
)");
    const Ref<FactoryObject> factory = shelf->Get<FactoryObject>();
    factory->CreateObj(5);
    // A copy of the list, not a reference, so that later calls can be compared with the first five
    // objects.
    const std::vector<Ref<SceneObject>> made = factory->listComponents;
    ASSERT_EQ(made.size(), 5u);
    EXPECT_EQ(shelf->Child(0)->Name(), "Header");
    EXPECT_EQ(shelf->Child(shelf->ChildCount() - 1)->Name(), "Footer");
    // Copies 3 and 4 are only hidden. Asking for 6 afterwards shows them again and makes a single
    // new one.
    factory->CreateObj(3);
    EXPECT_EQ(factory->listComponents, made) << "no copy is made or lost";
    for (int i = 0; i < 5; ++i) EXPECT_EQ(made[i]->IsActiveSelf(), i < 3) << i;
    factory->CreateObj(6);
    EXPECT_EQ(factory->listComponents.size(), 6u);
    EXPECT_EQ(factory->listComponents[4], made[4]);

    // Made ahead, one at a time and hidden; showing them then makes none.
    EXPECT_TRUE(factory->MakeOneAhead(8));
    EXPECT_FALSE(factory->listComponents.back()->IsActiveSelf());
    EXPECT_TRUE(factory->MakeOneAhead(8));
    EXPECT_FALSE(factory->MakeOneAhead(8));
    const std::vector<Ref<SceneObject>> ahead = factory->listComponents;
    ASSERT_EQ(ahead.size(), 8u);
    // Spare copies are added behind the footer. CreateObj has to run before the footer is last
    // again.
    EXPECT_EQ(shelf->Child(shelf->ChildCount() - 1)->Name(), "Card") << "the footer is put back last as they show";
    factory->CreateObj(8);
    EXPECT_EQ(factory->listComponents, ahead);
    EXPECT_TRUE(ahead[7]->IsActiveSelf());
    EXPECT_EQ(shelf->Child(shelf->ChildCount() - 1)->Name(), "Footer");
    factory->DestroyAll();
    RunFrames();
    EXPECT_TRUE(factory->listComponents.empty());
    EXPECT_FALSE(made[0]);
}

TEST(MenuTweens, NumbersRoundDownAndLengthsLeaveTheOtherSide) {
    const Ref<Text> text = Template::PlaceText("{UiRect: {size: [40, 20]}, Text: {text: '-3'}}")->Get<Text>();
    // Halfway from -3 to 0 is -1.5, which becomes -2; cutting off the fraction would give -1.
    TweenNumber::Begin(text, 1, 0)->Sample(0.5f);
    EXPECT_EQ(text->GetText(), "-2");
    // A duration of 0 sets the height at once, without a Sample call, and the width stays 40.
    TweenHeightU::Begin(text->Object(), 0, 70);
    EXPECT_EQ(text->Rect()->Size(), Vec2(40, 70));
}

TEST(TextIcon, TheIconFollowsThePrefixAndGoesWithItsTag) {
    const Ref<TextIcon> text = Template::PlaceText("{UiRect: {size: [400, 60]}, TextIcon: {}}")->Get<TextIcon>();
    // The tags are taken out of the shown text. The icon starts 3 units past the width of "abc",
    // and the y offset of 10 in the tag comes out as 5 in the anchored position.
    text->SetText("abc<icon=UI/Mark/Lock><iWidth=40><iOffset=3,10>");
    const Ref<UiRect> icon = text->Object()->Find("Icon")->Get<UiRect>();
    EXPECT_EQ(text->GetText(), "abc");
    EXPECT_EQ(icon->Width(), 40);
    EXPECT_TRUE(Near(icon->AnchoredPosition(), Vec2(text->PreferredWidth() + 3, 5)));
    // A text without the tag hides the icon object but doesn't destroy it, so the handle can still
    // be asked.
    text->SetText("plain");
    EXPECT_FALSE(icon->IsActive());
}

TEST(InputFieldUserName, KeepsLettersDigitsAndSingleBlanks) {
    const Ref<InputField> field = Template::PlaceText(
                                      "{use: Widgets/Field, with: {onChanged: InputFieldUserName.OnValueChanged}, "
                                      "InputFieldUserName: {inputField: $self}}")
                                      ->Get<InputField>();
    // The underscore, the signs and the Chinese letter are dropped, and the two blanks become one.
    // Blanks at the ends are cut when editing ends, as the second call shows.
    field->SetText("Ab_c  d!!9<名>");
    EXPECT_EQ(field->GetText(), "Abc d9");
    field->Get<InputFieldUserName>()->OnEndEdit("  x  ");
    EXPECT_EQ(field->GetText(), "x");
}

TEST(RatioScaler, ShrinksOnlyOnScreensNarrowerThanSixteenByNine) {
    const Ref<RatioScaler> scaler = Template::PlaceText("{RatioScaler: {}}")->Get<RatioScaler>();
    const struct {
        Vec2 screen;
        // The scale is the screen's ratio over 16:9, capped at 1: 1024 / 768 = 1.333, and 1.333 /
        // 1.778 = 0.75. The wide 2340 by 1080 screen would give more than 1 and stays at 1.
        float scale;
    } cases[] = {{{1024, 768}, 0.75f}, {{1280, 720}, 1}, {{2340, 1080}, 1}};
    for (const auto& [screen, scale] : cases) {
        scaler->Rescale(screen);
        EXPECT_NEAR(scaler->Object()->LocalScale().x, scale, 1e-5) << screen.x;
        EXPECT_NEAR(scaler->Object()->LocalScale().y, scale, 1e-5) << screen.x;
    }
}

TEST(HeroVersusScroll, ACardShrinksAndDarkensAwayFromTheMiddle) {
    const Ref<HeroVersusScroll> card = Template::PlaceText(R"(
children:
  - HeroVersusScroll: {imgShade: $Shade, activeImage: $Glow, timeCountdown: $Time}
    children: [{name: Shade, Image: {}}, {name: Glow, Image: {}}, {name: Time, Text: {}}]
)")
                                           ->GetInChildren<HeroVersusScroll>();
    const struct {
        float x, scale, glow, shade;
    } cases[] = {{0, 1, 1, 0}, {-300, 0.9192f, 0, 0.5f}, {2228, 0.4f, 0, 0.75f}};
    for (const auto& [x, scale, glow, shade] : cases) {
        card->Object()->SetX(x);
        // The card works out its look from its position as frames run, so moving it isn't enough.
        RunFrames();
        EXPECT_NEAR(card->Object()->LocalScale().x, scale, 1e-3) << x;
        EXPECT_FLOAT_EQ(card->activeImage->color.a, glow) << x;
        EXPECT_FLOAT_EQ(card->imgShade->color.a, shade) << x;
    }
}

TEST(TextTable, EachLineBecomesAStripedRowOfNameAndValueAndFollowsTheText) {
    const Ref<SceneObject> shelf = Template::PlaceText(
        "{children: [{name: Source, active: false, Text: {}}, {name: Table, TextTable: {source: $Source}}]}");
    const Ref<Text> source = shelf->Find("Source")->Get<Text>();
    const auto rows = [&] {
        // The table rebuilds its rows from the source as frames run; without this the rows of the
        // previous text would be read.
        RunFrames();
        std::vector<std::string> shown;
        for (const Ref<SceneObject>& row : shelf->Find("Table")->Children()) {
            shown.push_back(row->Find("Label")->Get<Text>()->GetText() + "|" +
                            row->Find("Value")->Get<Text>()->GetText() +
                            (row->Find("Stripe")->IsActiveSelf() ? "|=" : ""));
        }
        return shown;
    };
    // The bracketed number stays part of the name, the line break at the end makes no extra row,
    // and the second row gets the stripe.
    source->SetText("Reputation point (60): 25.00%\n霜角: 75.00%\n");
    EXPECT_EQ(rows(), (std::vector<std::string>{"Reputation point (60)|25.00%", "霜角|75.00%|="}));
    // An empty name still makes a row, and the second row of the earlier text must be gone.
    source->SetText(": 100.00%\n");
    EXPECT_EQ(rows(), (std::vector<std::string>{"|100.00%"}));
    EXPECT_EQ(source->GetText(), ": 100.00%\n");
}
