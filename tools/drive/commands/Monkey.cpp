#include "drive/DriveCommand.h"
#include "drive/Driver.h"
#include "drive/Gestures.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiQuery.h"

namespace {

constexpr std::array kKeys{Key::Left, Key::Right, Key::Up, Key::Down, Key::W, Key::A,     Key::S,     Key::D,
                           Key::J,    Key::K,     Key::L,  Key::U,    Key::I, Key::Space, Key::Enter, Key::Backspace};
constexpr std::array kTexts{"1", "-", "999999999999", "abc", "名字", "<color=", " ", "\"\\"};
constexpr float kLongestPause = 0.6f;
constexpr float kLongestHold = 1.5f;
constexpr float kLongestAbsence = 600;
constexpr float kShareOfHeldTaps = 0.1f;
// A player who finds nothing to tap for this long, or whose every move leaves the same controls for this long, with
// Escape tried a few times on the way, is stuck: the screen has no way out.
constexpr double kLongestWithoutControls = 20;
constexpr double kLongestUnchanged = 120;
constexpr int kEscapesTried = 3;

// A careless player. It has its own random source, so the game's draws are those of a real run, and it logs each
// move, so the lines before an error tell how to get there.
class Monkey {
public:
    explicit Monkey(Driver& driver) : driver_(driver), random_(driver.Options().seed + Time::FrameCount()) {}

    void Play(double seconds) {
        const int64_t lastFrame = Time::FrameCount() + std::llround(seconds / Time::kFixedDelta);
        while (Time::FrameCount() < lastFrame) {
            MakeMove();
            driver_.Wait(random_.Float(Time::kFixedDelta, kLongestPause));
            LookForAWayOut();
        }
    }

private:
    // Escape and the taps, which the moves include, are the ways on; the screen is the scene and what can be tapped.
    // Asking to quit is a way out too.
    void LookForAWayOut() {
        std::vector<std::string> paths;
        for (const Ref<SceneObject>& control : UiQuery::Tappable()) paths.push_back(control->Path());
        std::ranges::sort(paths);
        std::string screen = Scenes::CurrentName();
        for (const std::string& path : paths) screen += "\n  " + path;

        const double now = Time::FrameCount() * Time::kFixedDelta;
        const bool askedToQuit = std::exchange(refusedQuits_, driver_.RefusedQuits()) != driver_.RefusedQuits();
        if (askedToQuit || screen != screen_) {
            screen_ = std::move(screen);
            unchanged_ = {now};
        }
        if (askedToQuit || !paths.empty()) withoutControls_ = {now};
        if (withoutControls_.IsStuck(now, kLongestWithoutControls)) {
            Fail("no way out: nothing to tap and Escape leads nowhere for {} s in {}", kLongestWithoutControls,
                 screen_);
        }
        if (unchanged_.IsStuck(now, kLongestUnchanged)) {
            Fail("no way out: neither Escape nor a tap changed the screen for {} s:\n{}", kLongestUnchanged, screen_);
        }
    }

    void MakeMove() {
        struct Move {
            int percent;
            void (Monkey::*make)();
        };
        constexpr Move kMoves[] = {{62, &Monkey::TapAControl}, {8, &Monkey::TapAnywhere}, {10, &Monkey::DragAnywhere},
                                   {10, &Monkey::UseKeyboard}, {8, &Monkey::PressBack},   {2, &Monkey::LeaveAndReturn}};
        int roll = random_.Int(0, 100);
        for (const Move& move : kMoves) {
            roll -= move.percent;
            if (roll < 0) return (this->*move.make)();
        }
    }

    void TapAControl() {
        const std::vector<Ref<SceneObject>> controls = UiQuery::Tappable();
        if (controls.empty()) return TapAnywhere();
        const Ref<SceneObject> control = random_.Pick(controls);
        const float hold = random_.Value() < kShareOfHeldTaps ? random_.Float(0, kLongestHold) : 0;
        Note("taps " + control->Path());
        if (const std::optional<Vec2> point = UiQuery::TapPoint(*control)) Tap(driver_, *point, hold);
    }

    void TapAnywhere() {
        const Vec2 point = AnyPoint();
        Note("taps " + AsPixel(point));
        Tap(driver_, point);
    }

    void DragAnywhere() {
        const Vec2 from = AnyPoint();
        const Vec2 to = AnyPoint();
        Note("drags " + AsPixel(from) + " " + AsPixel(to));
        Drag(driver_, from, to);
    }

    void UseKeyboard() {
        if (!Input::IsTextEntryOn()) {
            const Key key = random_.Pick(kKeys);
            return HoldKey(key, random_.Float(0, kLongestHold));
        }
        const std::string text = random_.Pick(kTexts);
        Note("types " + text);
        InputFeed::Text(text);
    }

    void PressBack() {
        ++unchanged_.escapes;
        ++withoutControls_.escapes;
        HoldKey(Key::Escape, 0);
    }

    void HoldKey(Key key, float seconds) {
        Note(Format("presses {}", KeyName(key)));
        InputFeed::KeyDown(key);
        driver_.Wait(seconds);
        InputFeed::KeyUp(key);
        driver_.DeliverInput();
    }

    void LeaveAndReturn() {
        Note("leaves and returns");
        driver_.GetApp().SetFocus(false);
        Clock::Advance(TimeSpan::FromSeconds(random_.Float(0, kLongestAbsence)));
        driver_.GetApp().SetFocus(true);
    }

    Vec2 AnyPoint() { return Vec2{random_.Int(0, kScreenWidth), random_.Int(0, kScreenHeight)}; }
    static std::string AsPixel(Vec2 point) { return Format("{} {}", point.x, kScreenHeight - point.y); }
    static void Note(const std::string& move) {
        Log::Info(Format("frame {}: the monkey {}", Time::FrameCount(), move));
    }

    // How long a state of the screen has lasted, and how often Escape was tried in it.
    struct Stay {
        double since = Time::FrameCount() * Time::kFixedDelta;
        int escapes = 0;
        bool IsStuck(double now, double longest) const { return now - since > longest && escapes >= kEscapesTried; }
    };

    Driver& driver_;
    Random random_;
    std::string screen_;
    Stay unchanged_;
    Stay withoutControls_;
    int refusedQuits_ = driver_.RefusedQuits();
};

// One monkey plays every `monkey` line of a run, so that its dead-end timers see slices of play as one long play.
Monkey& TheMonkey(Driver& driver) {
    static std::unique_ptr<Monkey> monkey;
    static int driverPlayed = 0;
    if (!monkey || std::exchange(driverPlayed, driver.Serial()) != driver.Serial())
        monkey = std::make_unique<Monkey>(driver);
    return *monkey;
}

void RunMonkey(Driver& driver, Words& words) {
    driver.RefuseQuitting(true);
    TheMonkey(driver).Play(words.Number());
    driver.RefuseQuitting(false);
}

const DriveCommand kMonkey("monkey", "SECONDS", RunMonkey);

}  // namespace
