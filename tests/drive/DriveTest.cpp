/*
 * Tests the driver that plays the game from script lines such as tap, wait and call, and the
 * search for string literals in source code. The fixture puts a probe into the Buffer scene, which
 * notes the input that reaches it and counts quits in the store, so a test sees what a line really
 * did. DrivenGame runs lines against one live game and throws on a line that fails, while
 * RunScript plays a whole script across restarts and returns whether it held.
 */
#include "drive/ScriptRun.h"
#include "drive/SourceLiterals.h"
#include "engine/core/Files.h"
#include "engine/input/Input.h"
#include "engine/scene/Resources.h"
#include "support/DrivenGame.h"

namespace {

// Stands in for the game: it keeps a trace of its input and counts its quits in the store.
class DriveProbe : public Behaviour {
public:
    // Static, so a test can read it without finding the probe, and so the fixture has to clear it
    // before each test.
    static inline std::string trace;

    // Lists the methods that a script's call line or a button's onClick text may name.
    void Describe(Fields& fields) override { ACTIONS(Note, Break, CheckLastRun); }
    void Note(std::string text, int count) { trace += Format("{}x{};", text, count); }
    void Break() {
        // The failure comes from a later callback and not from the call line, which itself
        // succeeds.
        After(0, [] { Fail("broken"); });
    }
    void CheckLastRun(int quits, int hour) {
        if (KeyValueStore::Current().GetInt("quits") != quits || Clock::UtcNow().Hour() != hour) Fail("not so");
    }

    void OnFrame() override {
        const Vec2 at = Input::PointerPosition();
        if (Input::PointerPressed()) trace += Format("down {} {};", at.x, at.y);
        if (Input::PointerReleased()) trace += "up;";
        if (Input::KeyPressed(Key::Escape)) Host::Current().Quit();
    }
    // Runs on an orderly quit but not on a kill, which is how the tests tell the two apart.
    void OnQuit() override { KeyValueStore::Current().SetInt("quits", KeyValueStore::Current().GetInt("quits") + 1); }
};
REGISTER_BEHAVIOUR(DriveProbe);

class Drive : public testing::Test {
protected:
    Drive() {
        DriveProbe::trace.clear();
        // Must be in place before a game starts, since the game loads this scene by itself.
        Resources::Override("Scenes/Buffer.yaml", "children: [{name: The Probe, DriveProbe: {}}]");
    }
};

TEST_F(Drive, PixelsCountFromTheTopAndActionsTakeArguments) {
    DrivenGame game;
    // The script counts pixels from the top and the pointer from the bottom, so 20 becomes 700 on
    // a screen 720 high. A # within quotes belongs to the argument and does not start a comment.
    game.Run("until scene Buffer\n tap 100 20  # a comment\n call \"The Probe\" Note(\"a #b\", 3)");
    EXPECT_EQ(DriveProbe::trace, "down 100 700;up;a #bx3;");
}

TEST_F(Drive, ALineThatDoesNotHoldIsNamed) {
    DrivenGame game;
    // Numbers are compared by value, so a stored 2 equals 2.0.
    game.Run("wait 0.1\n set save a.b 2\n expect save a.b == 2.0");
    for (const std::string line : {"jump", "wait", "wait soon", "wait 1 2", "key Nothing", "tap Nothing",
                                   "touch 1 up 0 0", "until active Nothing 0.1", "expect inactive Nothing",
                                   "expect inactive \"The Probe\"", "expect save a.c == 2", "expect save a.b < 2",
                                   "expect save a.b == two", "call \"The Probe\" Nothing()", "place Nothing"}) {
        // The line break in front makes the failing line the second, which proves that the report
        // counts lines.
        EXPECT_TRUE(ErrorOf([&] { game.Run("\n" + line); }).starts_with("script:2: " + line)) << line;
    }
}

TEST_F(Drive, ATapFailsWhenSomethingElseWouldTakeIt) {
    DrivenGame game;
    game.GetDriver().SkipBoot();
    Template::PlaceText(R"yaml(
Canvas: {}
UiRect: {}
DriveProbe: {}
children:
  - {name: Go, UiRect: {size: [200, 100]}, Image: {touch: true}, Button: {onClick: "DriveProbe.Note(clicked, 1)"}}
  - {name: Cover, UiRect: {size: [400, 400]}, Image: {touch: true}}
)yaml");
    game.Run("wait 0.1");
    // Cover comes after Go among the children and so lies over it. The tap must fail and name what
    // is in the way, not press the button regardless.
    EXPECT_TRUE(Contains(ErrorOf([&] { game.Run("tap Go"); }), "Cover would take the touch"));
    EXPECT_EQ(game.Print("buttons").Count(), 0);

    game.Run("call Cover SetActive(false)\n tap Go");
    EXPECT_TRUE(Contains(DriveProbe::trace, "clickedx1"));
}

TEST_F(Drive, TheMonkeyFailsOnAScreenWithoutAWayOut) {
    struct Case {
        const char* controls;
        const char* fault;
    };
    // The first screen has nothing to touch. The second has a button that does nothing, so taps
    // land but never lead anywhere.
    const Case cases[] = {
        {"[]", "nothing to tap"},
        {"[{name: Stay, UiRect: {size: [200, 100]}, Image: {touch: true}, Button: {}}]", "changed the screen"},
    };
    for (const Case& scene : cases) {
        DrivenGame game;
        game.GetDriver().SkipBoot();
        Template::PlaceText(Format("{{Canvas: {{}}, UiRect: {{}}, children: {}}}", scene.controls));
        EXPECT_TRUE(Contains(ErrorOf([&] { game.Run("monkey 300"); }), scene.fault)) << scene.controls;
    }
}

TEST_F(Drive, TheMonkeyCannotQuitButAScriptCan) {
    DrivenGame game;
    // The probe quits on Escape, yet the monkey's 60 steps must leave the game running for the
    // script's own key. A count of 1 in the flushed store shows that only that key quit and that
    // the store was written out.
    game.Run("monkey 60\n wait 1\n key Escape\n until quit");
    EXPECT_EQ(KeyValueStore::Current().Flushed().at("quits"), KeyValueStore::Value(1));
}

TEST_F(Drive, RestartQuitsKillDoesNotAndTheClockRunsOn) {
    // The restart counts as one quit and the kill as none. The clock, put an hour ahead, keeps
    // that hour through both, so 12 has become 13.
    EXPECT_TRUE(RunScript(Script::Parse(R"(wait 0.1
        clock +3600
        restart
        wait 0.1
        kill
        wait 0.1
        call "The Probe" CheckLastRun(1, 13))",
                                        "script"),
                          {}));
}

TEST_F(Drive, AnErrorInACallbackFailsTheRunEvenIfItIsKilled) {
    // The kill ends the run without a quit, but the error raised before it must still decide the
    // result.
    EXPECT_FALSE(RunScript(Script::Parse("wait 0.1\n call \"The Probe\" Break\n wait 0.1\n kill", "script"), {}));
}

TEST(DriveScript, TakesFlagsAndSplicesIncludesButNotForEver) {
    const TemporaryFolder folder;
    WriteFile(folder.Path() / "shared.lines", "\nwait 2");
    WriteFile(folder.Path() / "loop.lines", "include loop.lines");
    const Script script = Script::Parse("#! --seed 3\ninclude shared.lines\nwait 1", folder.Path() / "main.drive");

    EXPECT_EQ(script.flags, (std::vector<std::string>{"--seed", "3"}));
    ASSERT_EQ(script.lines.size(), 2u);
    EXPECT_TRUE(script.lines[0].place.ends_with("shared.lines:2"));
    // This file includes itself, which must end in an error and not in endless loading.
    EXPECT_THROW(Script::Load(folder.Path() / "loop.lines"), std::runtime_error);
}

TEST(SourceLiterals, SkipsCommentsIncludesAndQuoteCharacters) {
    std::vector<std::string> found;
    for (const auto& [place, text] :
         LiteralsIn("#include \"a.h\"\nf('\"', 1'000, \"b//\\\"\", \"c\");  // \"d\"", "x")) {
        found.push_back(place + " " + text);
    }
    EXPECT_EQ(found, (std::vector<std::string>{"x:2 b//\\\"", "x:2 c"}));
}

}  // namespace
