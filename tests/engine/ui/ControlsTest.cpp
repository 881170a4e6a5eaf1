/*
 * Drives the interactive controls through real input and checks what a player or a listener would
 * see. A test builds its canvas from YAML with Show, feeds touches, keys or wheel steps, lets
 * frames run so that the input is handled, then reads the controls back. Touch points and slides
 * are in screen pixels, while sizes and positions in the YAML are in canvas units; the canvas is
 * 1920 by 1080 over a 1280 by 720 screen, so one pixel is 1.5 units. The scrolling tests share a
 * scene that is built in SetUp.
 */
#include <optional>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiGroup.h"

using UiControls = UiFixture;

TEST_F(UiControls, AButtonInADisarmedGroupDoesNothing) {
    Show("{name: Group, UiGroup: {}, children: [{name: B, Button: {}}]}");
    int clicks = 0;
    The<Button>("B")->onClick.Connect([&] { ++clicks; });
    Tap("B");
    // The tap before this line has to count, or a button that never worked would pass too: one
    // click in total means that the first tap arrived and the second did not.
    The<UiGroup>("Group")->interactable = false;
    Tap("B");
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiControls, AToggleGroupKeepsOneOnAndReportsOnlyRealChanges) {
    Show(R"({RowLayout: {even: true}, ToggleGroup: {}, children: [
        {name: A, Toggle: {on: true, whenOn: $Mark}, children: [{name: Mark}]}, {name: B, Toggle: {}}]})");
    std::string log;
    // Connected after Show, so the log holds nothing of A being on from the start.
    for (const std::string name : {"A", "B"}) {
        The<Toggle>(name)->onChanged.Connect([&log, name](bool on) { log += name + (on ? "+" : "-"); });
    }
    // A is the one that is on, so this tap changes nothing and logs nothing. The tap on B then
    // turns A off before B goes on, which gives "A-B+".
    Tap("A");
    Tap("B");
    EXPECT_FALSE(Named("Mark")->IsActive());
    The<Toggle>("B")->SetOn(true);
    // The group still holds to a single toggle here: B goes off along with the silent change, and
    // neither toggle adds to the log.
    The<Toggle>("A")->SetOnSilently(true);
    EXPECT_EQ(log, "A-B+");
    EXPECT_FALSE(The<Toggle>("B")->IsOn());
}

TEST_F(UiControls, ASliderFollowsTheFingerWithinItsRange) {
    Show(R"({name: S, UiRect: {size: [300, 60]}, Slider: {min: 10, max: 50, whole: true, fill: $F, handle: $H},
        children: [{name: F, Image: {}}, {name: H, UiRect: {size: 20}}]})");
    // 50 pixels right of the centre is 75 units, and the slider reaches from -150 to 150, so the
    // finger is at 0.75 of its length: 10 + 0.75 * 40 = 40.
    Press({690, 360});
    EXPECT_EQ(The<Slider>("S")->Value(), 40);
    EXPECT_EQ(The<Image>("F")->Fill(), 0.75f);
    EXPECT_EQ(Named("H")->Position().x, 75);
    // Far past the left end, and off the slider's height too: the drag goes on outside the
    // rectangle and the value stops at min.
    Slide({-500, 100});
    EXPECT_EQ(The<Slider>("S")->Value(), 10);
}

TEST_F(UiControls, ADropdownOpensOnScreenAndClosesOnAChoice) {
    Show(R"({name: D, UiRect: {anchor: bottom, size: [300, 60]}, Text: {},
        Dropdown: {options: [a, b, c], caption: $self, list: $List, row: $Row}, children: [
          {name: List, active: false, UiRect: {anchor: bottom-stretch, pivot: top}, ColumnLayout: {},
           SizeFitter: {height: true}, children: [{name: Row, UiRect: {size: [300, 60]}, Toggle: {}, Text: {}}]}]})");
    Tap("D");
    // The rows are named from zero, so "Option 2" is the third one, "c". It is gone after the
    // choice, which is how the closing shows.
    Tap("Option 2");
    EXPECT_EQ(The<Dropdown>("D")->Value(), 2);
    EXPECT_EQ(The<Text>("D")->GetText(), "c");
    EXPECT_FALSE(Named("Option 2"));
}

TEST_F(UiControls, AFieldEditsByCharacterAndEndsOnAPressElsewhere) {
    Show("{name: F, UiRect: {size: [300, 60]}, InputField: {label: $L, limit: 4}, children: [{name: L, Text: {}}]}");
    std::string ended;
    The<InputField>("F")->onEndEdit.Connect([&](std::string text) { ended = text; });
    Tap("F");
    // Five characters against a limit of 4, so the ">" is dropped. Two steps left put the caret
    // before "<", and Backspace takes out the whole character 雄, though it is several bytes long;
    // "英<b" remains.
    InputFeed::Text("英雄<b>");
    for (const Key key : {Key::Left, Key::Left, Key::Backspace}) {
        InputFeed::KeyDown(key);
        InputFeed::KeyUp(key);
    }
    // The line break leaves no trace in the text, while the character after it goes in at the
    // caret, not at the end.
    InputFeed::Text("\n豪");
    RunFrames(12);
    // PlainText shows the "<b" as typed, so it was not taken for markup.
    EXPECT_EQ(The<Text>("L")->PlainText(), "英豪<b");
    Press({5, 5});
    EXPECT_EQ(ended, "英豪<b");
    EXPECT_FALSE(Input::IsTextEntryOn());
}

// A field selects its whole text as it takes the focus, and on each click while it has it: typing takes the text's
// place, Backspace clears it, an arrow key keeps it and moves the caret; what the field refuses leaves it as it was.
TEST_F(UiControls, AFocusedFieldSelectsItsTextSoThatTypingReplacesIt) {
    Show(R"({name: F, UiRect: {size: [300, 60]}, InputField: {label: $L, placeholder: $P, content: Digits, text: "100"},
             children: [{name: L, Text: {}}, {name: P, Text: {text: "1"}}]})");
    const Ref<InputField> field = The<InputField>("F");
    // Types the text if there is any, then presses and releases the key if one is given, and runs
    // two frames so that the field has handled both before the test looks.
    const auto typeAndKey = [this](const char* text, std::optional<Key> key) {
        if (*text) InputFeed::Text(text);
        if (key) {
            InputFeed::KeyDown(*key);
            InputFeed::KeyUp(*key);
        }
        RunFrames(2);
    };
    const auto click = [this] {
        Tap("F");
        RunFrames(2);
    };
    click();
    EXPECT_TRUE(field->IsEditing());
    EXPECT_TRUE(field->IsAllSelected());
    EXPECT_TRUE(Named("Caret"));
    // The field takes digits, so "x" is refused. The selection has to survive that, or the "2"
    // that follows would be added to "100" instead of replacing it.
    typeAndKey("x", std::nullopt);
    EXPECT_EQ(field->GetText(), "100");
    typeAndKey("2", std::nullopt);
    EXPECT_EQ(field->GetText(), "2");
    EXPECT_FALSE(field->IsAllSelected());
    typeAndKey("5", std::nullopt);
    EXPECT_EQ(field->GetText(), "25");

    click();
    EXPECT_TRUE(field->IsAllSelected());
    typeAndKey("", Key::Backspace);
    EXPECT_EQ(field->GetText(), "");
    EXPECT_TRUE(Named("P")->IsActive()) << "an emptied field shows what it stands for, also while edited";

    field->SetText("48");
    click();
    // Home drops the selection without touching the text and puts the caret in front, so "7" goes
    // before "48".
    typeAndKey("", Key::Home);
    typeAndKey("7", std::nullopt);
    EXPECT_EQ(field->GetText(), "748");
}

// A view 300 units high over rows 900 high, which leaves 600 units to scroll, with a bar beside
// it. The scroll is read from the content's anchored y: 0 at the top, 600 at the end.
class UiScrolling : public UiFixture {
protected:
    void SetUp() override {
        Show(R"({name: View, UiRect: {size: 300}, ScrollView: {content: $Rows}, children: [
            {name: Rows, UiRect: {anchor: top, size: [300, 900]}}]},
            {UiRect: {size: [30, 300], pos: [300, 0]}, ScrollBar: {view: $View, handle: $Handle},
             children: [{name: Handle, UiRect: {}}]})");
        view = The<ScrollView>("View");
    }
    float Scrolled() const { return view->Content()->AnchoredPosition().y; }

    Ref<ScrollView> view;
};

TEST_F(UiScrolling, AFlickCoastsAndComesToRestAtTheEnd) {
    EXPECT_EQ(view->NormalizedPosition().y, 1);
    Press({640, 300});
    // Three slides of 40 pixels are 120 pixels, or 180 units. Separate slides with a frame after
    // each give the view a movement to take its speed from.
    for (int i = 0; i < 3; ++i) Slide({0, 40});
    EXPECT_NEAR(Scrolled(), 180, 0.01f);
    Lift();
    // Long enough for the coasting to run out. The exact 600 and the zero speed show that it
    // neither stops short of the end nor stays beyond it.
    RunSeconds(3);
    EXPECT_EQ(Scrolled(), 600);
    EXPECT_EQ(view->velocity, Vec2(0));
}

TEST_F(UiScrolling, TheWheelAndTheBarStayInRange) {
    InputFeed::Hover({640, 360});
    // Two steps down move the content by 240, so one step is 120 units. Nine steps up would lead
    // to -840 and stop at 0.
    InputFeed::Wheel(-2);
    RunFrames();
    EXPECT_EQ(Scrolled(), 240);
    InputFeed::Wheel(9);
    RunFrames();
    EXPECT_EQ(Scrolled(), 0);
    // The pull is longer than the bar itself, so the handle runs into its end and the content
    // stops at 600.
    Press(CentreOf("Handle"));
    Slide({0, -300});
    EXPECT_EQ(Scrolled(), 600);
}
