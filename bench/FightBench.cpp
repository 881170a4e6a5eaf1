#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>

#include "Frames.h"
#include "data/HeroStats.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/core/Memory.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Resources.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "menus/GUIManager2.h"
#include "menus/SceneLoadingBar.h"
#include "menus/settings/PopUpSetting.h"
#include "skills/ai/AIController.h"
#include "support/HandOver.h"

namespace {

/// A running round between two heroes at their best, neither of whom can fall.
class EndlessFight {
public:
    /// With a window, every frame of the match's loading is shown in it, as the game shows them.
    explicit EndlessFight(bool isAuto, const std::string& hero = "Goku", const std::string& map = "Map0_2",
                          Display* window = nullptr) {
        Log::SetThreshold(Log::Level::Warning);
        Play("until scene MainGUI");
        GameManager::handedOver = HandOver(GameType::Training, {HeroStats::GetMaxHeroStats(hero, GameType::Training)},
                                           {HeroStats::GetMaxHeroStats("Zeus", GameType::Training)}, false, map);
        GameManager::isGameStarted = false;
        Play("scene \"Main Ingame\"");
        if (window) {
            while (!GameManager::isGameStarted) {
                driver.Step();
                window->Present(0);
            }
        }
        driver.Until([] { return GameManager::isGameStarted; });

        GameManager& match = *GameManager::instance();
        match.canTimeout = match.char0->canDie = match.char1->canDie = false;
        match.OnAutoClicked(isAuto);
        match.OnAuto2Clicked(isAuto);
        for (const auto& ai : {match.aiCtrl, match.aiCtrl2}) ai->ApplyDifLevel(AIController::kTopLevel, false);
    }

    void Play(const std::string& lines) {
        for (const ScriptLine& line : Script::Parse(lines, "bench").lines) driver.Run(line);
    }

    std::ostringstream output;
    Driver driver{{.save = Resources::ProjectFolder() + "/tests/saves/veteran.json"}, output};
};

// The budget is 100 times real time, and 1 ms at the 99th percentile.
void ComputerFightFrame(benchmark::State& state) {
    EndlessFight fight(true);
    for (auto _ : state) fight.driver.Step();

    const std::vector<float>& all = fight.driver.FrameMilliseconds();
    std::vector<float> times(all.end() - state.iterations(), all.end());
    std::ranges::sort(times);
    state.counters["p99Ms"] = times.at(times.size() * 99 / 100);
    state.counters["gameSeconds"] = {Time::kFixedDelta, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(ComputerFightFrame)->Iterations(6000)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same, with the fighters framed each frame as a picture drawn then would have them, which every frame did before
// the framing waited to be asked: beside the one above, what a headless fight saves.
void ComputerFightFrameFramed(benchmark::State& state) {
    EndlessFight fight(true);
    const Ref<Camera> camera = Camera::Main();
    for (auto _ : state) {
        fight.driver.Step();
        camera->Reframe();
    }
    state.counters["gameSeconds"] = {Time::kFixedDelta, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(ComputerFightFrameFramed)->Iterations(6000)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The budget on a software driver is 20 ms.
void DrawnFightFrame(benchmark::State& state) {
    EndlessFight fight(true);
    Screenshot::DrawOnly();
    for (auto _ : state) {
        fight.driver.Step();
        Screenshot::DrawOnly();
    }
    state.counters["drawCalls"] = Screenshot::DrawCalls();
}
BENCHMARK(DrawnFightFrame)->Iterations(500)->Unit(benchmark::kMillisecond)->UseRealTime();

// Each ultimate, from its release on, over the map that costs most to draw. The budget is 20 ms and 80 draw calls.
void DrawnUltimateFrame(benchmark::State& state, const std::string& heroId) {
    EndlessFight fight(false, heroId, "Map2_0");
    BaseCharacter& hero = *GameManager::instance()->char0;
    hero.isTransForever = true;
    hero.SetUltiCharge(1);
    hero.OnClickTrueForm();
    fight.Play("wait 4");
    hero.ForceEquipSkillSlot(IndexOf(hero.transSkillSlots, true));
    hero.StartChargingMedium();
    fight.Play("wait 3");
    hero.SetTargetFirePos(GameManager::instance()->char1->Position());
    hero.ReleaseMedium(false);

    Screenshot::DrawOnly();
    int mostDrawCalls = 0;
    for (auto _ : state) {
        fight.driver.Step();
        Screenshot::DrawOnly();
        mostDrawCalls = std::max(mostDrawCalls, Screenshot::DrawCalls());
    }
    state.counters["mostDrawCalls"] = mostDrawCalls;
}

/// A hero's fight on the map that costs most to draw, in a real window from the menus, each frame timed from the step
/// to the picture's swap; large blocks are handed back as the game hands them.
class WindowedFight {
public:
    explicit WindowedFight(const std::string& heroId) {
        Memory::HandLargeBlocksBackAtOnce();
        fight_.emplace(false, heroId, "Map2_0", &Window());
    }

    BaseCharacter& Hero() const { return *GameManager::instance()->char0; }
    void Play(const std::string& lines) { fight_->Play(lines); }

    /// One frame, kept when it is the longest of `longest`.
    void Frame(LongestFrame& longest) {
        const auto start = std::chrono::steady_clock::now();
        fight_->driver.Step();
        Window().Present(0);
        longest.Take(start, std::chrono::steady_clock::now());
    }

    /// The hero changes to its true form at the fight's first moment, as the call "开战！" pops in, and stays in it.
    /// Under callgrind (`--instr-atstart=no`) only these frames are counted, each in a dump of its own.
    LongestFrame ChangeToTrueForm() {
        constexpr int kFrames = 100;
        LongestFrame longest;
        Hero().isTransForever = true;
        Hero().SetUltiCharge(1);
        CountInstructions(true);
        Hero().OnClickTrueForm();
        for (int i = 0; i < kFrames; ++i) {
            Frame(longest);
            DumpInstructions(Format("true form frame {}", i).c_str());
        }
        CountInstructions(false);
        return longest;
    }

private:
    static Display& Window() {
        static Display window("Brawlvane", Display::Mode::Window);
        return window;
    }

    std::optional<EndlessFight> fight_;
};

// The change to the true form at the fight's first moment, with the call "开战！" (`trueFormMs`, budget 25 ms, beside
// the median of its frames, `trueFormMedianMs`), and the clock's times at which its longest frame began and ended
// (`trueFormBeginS`, `trueFormEndS`, for a `perf record -k CLOCK_MONOTONIC` of the whole run to be read over that frame
// alone). Run it alone for each hero.
void TrueFormInAWindow(benchmark::State& state, const std::string& heroId) {
    WindowedFight fight(heroId);
    for (auto _ : state) {
        LongestFrame longest = fight.ChangeToTrueForm();
        state.counters["trueFormMs"] = longest.ms;
        state.counters["trueFormMedianMs"] = longest.Median();
        state.counters["trueFormFrame"] = longest.index;
        state.counters["trueFormBeginS"] = longest.beginS;
        state.counters["trueFormEndS"] = longest.endS;
    }
}

// The longest frame, its logic and its drawing in a real window, from a hero's first ultimate being released until
// it has played out, beside the same for the second and for the frames before. Run it alone for each hero, so that
// the ultimate is the first of the process. The budget is 25 ms. The change to the true form before comes apart.
void FirstUltimateInAWindow(benchmark::State& state, const std::string& heroId) {
    constexpr int kFramesBefore = 100, kFramesAfter = 100;
    WindowedFight fight(heroId);
    BaseCharacter& hero = fight.Hero();
    // Charges and releases the ultimate, and gives the longest frame of its charging and of its playing out.
    const auto release = [&] {
        LongestFrame charging, after;
        hero.SetUltiCharge(1);
        hero.ForceEquipSkillSlot(IndexOf(hero.transSkillSlots, true));
        hero.StartChargingMedium();
        for (int i = 0; i < kFramesBefore; ++i) fight.Frame(charging);
        hero.SetTargetFirePos(GameManager::instance()->char1->Position());
        hero.ReleaseMedium(false);
        for (int i = 0; i < kFramesAfter; ++i) fight.Frame(after);
        return std::pair{charging.ms, after.ms};
    };
    for (auto _ : state) {
        const double transforming = fight.ChangeToTrueForm().ms;
        const auto [firstCharging, first] = release();
        const auto [secondCharging, second] = release();
        state.counters["firstMs"] = first;
        state.counters["secondMs"] = second;
        state.counters["trueFormMs"] = transforming;
        state.counters["beforeMs"] = std::max({transforming, firstCharging, secondCharging});
    }
}

// A fight of two computer players at their best in a real window, from the menus: the peak resident memory from the
// match's loading on (`peakMiB`, budget 220 MiB) and the longest frame once it runs. Run it alone.
void FightInAWindow(benchmark::State& state) {
    Memory::HandLargeBlocksBackAtOnce();
    static Display window("Brawlvane", Display::Mode::Window);
    constexpr double kSeconds = 60;
    for (auto _ : state) {
        ResetPeak();
        EndlessFight fight(true, "GokuMaster", "Map2_0", &window);
        LongestFrame longest;
        for (int frame = 0; frame < FramesOf(kSeconds); ++frame) {
            const auto start = std::chrono::steady_clock::now();
            fight.driver.Step();
            window.Present(0);
            longest.Take(start, std::chrono::steady_clock::now());
        }
        state.counters["peakMiB"] = MemoryMiB("VmHWM");
        state.counters["longestMs"] = longest.ms;
    }
}
BENCHMARK(FightInAWindow)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

const bool kUltimatesRegistered = [] {
    constexpr int kDrawnFrames = 150;
    for (const std::string hero : {"Krobelus", "Dark1", "Blood1", "Ice1", "Zeus", "GokuMaster"}) {
        for (const auto& [name, bench, iterations] :
             {std::tuple{"DrawnUltimateFrame/", &DrawnUltimateFrame, kDrawnFrames},
              std::tuple{"FirstUltimateInAWindow/", &FirstUltimateInAWindow, 1},
              std::tuple{"TrueFormInAWindow/", &TrueFormInAWindow, 1}}) {
            benchmark::RegisterBenchmark((name + hero).c_str(), bench, hero)
                ->Iterations(iterations)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
    return true;
}();

// Watch mode must not grow: rounds 100 and 200 are compared, when every hero and map has been loaded.
void WatchModeRounds(benchmark::State& state) {
    Log::SetThreshold(Log::Level::Warning);
    std::ostringstream output;
    Driver driver{{.save = Resources::ProjectFolder() + "/tests/saves/veteran.json"}, output};
    driver.Until([] { return GUIManager2::instance() && !SceneLoadingBar::isShown; });
    PopUpSetting::OpenPopUpWatch();
    int round = 0;
    for (auto _ : state) {
        driver.Until([] { return GameManager::instance() && GameManager::isGameStarted; });
        if (++round % 100 == 0) {
            state.counters[Format("objects{}", round)] = World::ObjectCount();
            state.counters[Format("heapMB{}", round)] = static_cast<double>(mallinfo2().uordblks) / 1e6;
        }
        driver.Until([] { return !GameManager::isGameStarted; }, 600);
    }
}
BENCHMARK(WatchModeRounds)->Iterations(200)->Unit(benchmark::kMillisecond);

// The frames from a key going down until the hero has left its idle pose. The budget is 2.
void PressToPose(benchmark::State& state) {
    EndlessFight fight(false);
    for (auto _ : state) {
        for (const char* key : {"A", "J", "U", "Space"}) {
            fight.Play("wait 3");
            const size_t before = fight.driver.FrameMilliseconds().size();
            fight.Play(Format("key {} down", key));
            fight.driver.Until([] { return !GameManager::instance()->char0->currentClipName().starts_with("Idle"); });
            state.counters[key] = static_cast<double>(fight.driver.FrameMilliseconds().size() - before);
            fight.Play(Format("key {} up", key));
        }
    }
}
BENCHMARK(PressToPose)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
