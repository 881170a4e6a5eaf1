/*
 * Checks which object a touch lands on and which pointer events follow. The event tests connect a
 * recorder to the objects by name, work the finger and compare the log, which is emptied as it is
 * read, so that each stretch of input is judged by itself. The other tests ask UiQuery directly
 * for the hit object or for what a tap could work.
 */
#include "UiFixture.h"
#include "engine/ui/PointerEvents.h"

class UiPointer : public UiFixture {
protected:
    // Writes each event as "name:event " into one shared log, so the order between two objects can
    // be compared too. The name is captured by value because the connected functions outlive this
    // call.
    void Record(const std::string& name) {
        const Ref<PointerEvents> events = The<PointerEvents>(name);
        events->onDown.Connect([this, name] { log += name + ":down "; });
        events->onUp.Connect([this, name] { log += name + ":up "; });
        events->onClick.Connect([this, name] { log += name + ":click "; });
        events->onEnter.Connect([this, name] { log += name + ":enter "; });
        events->onExit.Connect([this, name] { log += name + ":exit "; });
    }
    std::string TakeLog() { return std::exchange(log, ""); }

    std::string log;
};

TEST_F(UiPointer, TheFrontmostTakerIsHit) {
    // Taking a touch depends neither on being visible nor on being enabled: a transparent image
    // with touch, a disabled button and a faded group still cover what is behind them. The round
    // case spans -5 to 95 both ways and so contains the centre as a square, but its middle is
    // about 64 away with a radius of 50.
    const std::pair<std::string, std::string> cases[] = {
        {"Image: {color: red}", "Back"},
        {"Image: {color: [0, 0, 0, 0], touch: true}", "Front"},
        {"Button: {interactable: false}", "Front"},
        {"Button: {}, UiGroup: {alpha: 0}", "Front"},
        {"Button: {}, UiGroup: {blocksTouches: false}", "Back"},
        {"Button: {}, Canvas: {order: -1}", "Back"},
        {"Button: {}, scale: [-1, 1, 0]", "Front"},
        {"Button: {}, scale: [0, 1, 1]", "Back"},
        {"Button: {}, UiRect: {size: 100, pos: [45, 45], round: true}", "Back"},
        {"Clip: {}, UiRect: {size: 10, pos: [50, 0]}, children: [{Button: {}, UiRect: {size: 500}}]", "Back"},
    };
    for (const auto& [front, hit] : cases) {
        Show("{name: Back, Button: {}}, {name: Front, " + front + "}");
        EXPECT_EQ(UiQuery::HitAt({640, 360})->Name(), hit) << front;
        // Removes this canvas before the next case, or its objects could still be hit in the query
        // that follows.
        root->DestroyNow();
    }
}

TEST_F(UiPointer, UpAlwaysReachesWhoeverGotDown) {
    Show(
        "{name: A, UiRect: {size: 150}, PointerEvents: {}},"
        "{name: B, UiRect: {size: 150, pos: [150, 0]}, PointerEvents: {}}");
    Record("A");
    Record("B");
    Tap("A");
    EXPECT_EQ(TakeLog(), "A:down A:up A:click ");

    Press(CentreOf("A"));
    // 100 pixels are 150 units, from the middle of A to the middle of B. The release still goes to
    // A, and there is no click since the finger is no longer on it.
    Slide({100, 0});
    Lift();
    EXPECT_EQ(TakeLog(), "A:down A:exit B:enter A:up ");

    Press(CentreOf("A"));
    InputFeed::ReleaseAll();
    RunFrames(2);
    EXPECT_EQ(TakeLog(), "A:down A:up ");

    Press(CentreOf("A"));
    // Hiding the pressed object ends its press with an up. Showing it again before the finger
    // lifts must not bring the click back.
    Named("A")->SetActive(false);
    RunFrames();
    EXPECT_EQ(TakeLog(), "A:down A:up ");
    Named("A")->SetActive(true);
    Lift();
    EXPECT_FALSE(Contains(TakeLog(), "click"));
}

TEST_F(UiPointer, ADragCancelsTheChildsClickButAWobbleDoesNot) {
    Show(R"({UiRect: {size: 300}, ScrollView: {content: $Rows}, children: [
        {name: Rows, UiRect: {anchor: top, size: [300, 900]}, children: [{name: A, PointerEvents: {}}]}]})");
    Record("A");
    Press({640, 360});
    Slide({0, 5});
    Lift();
    EXPECT_EQ(TakeLog(), "A:down A:up A:click ");
    Press({640, 360});
    // The move of 5 pixels above still counts as a tap; 40 make it a drag, which the scroll view
    // takes over. A then gets its up without a click.
    Slide({0, 40});
    Lift();
    EXPECT_EQ(TakeLog(), "A:down A:up A:exit ");
}

TEST_F(UiPointer, OnlyWhatATapWouldWorkIsTappable) {
    Show(R"({name: Covered, UiRect: {size: 50}, Button: {}}, {name: Dimmer, Button: {}},
        {name: Panel, UiRect: {size: 400}, Image: {touch: true}, children: [
            {name: Off, UiRect: {size: 50, pos: [100, 0]}, Button: {interactable: false}},
            {name: Yes, UiRect: {size: 50, pos: [-100, 0]}, Button: {}, children: [{name: Label, UiRect: {}}]}]})");
    // Covered lies under Dimmer and Off is disabled, so neither is listed. Dimmer is, although
    // Panel covers its middle, so its tap point cannot simply be its centre. A label counts as
    // well when asked for, since a tap on it works the button above it in the tree.
    EXPECT_EQ(UiQuery::Tappable(), (std::vector{Named("Dimmer"), Named("Yes")}));
    EXPECT_FALSE(UiQuery::TapPoint(*Named("Covered")));
    EXPECT_TRUE(UiQuery::TapPoint(*Named("Label")));
}
