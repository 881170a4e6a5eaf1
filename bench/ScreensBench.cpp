#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "Frames.h"
#include "drive/Driver.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/render/Display.h"
#include "engine/scene/Resources.h"
#include "match/GameManager.h"
#include "menus/FormBase2.h"
#include "menus/GUIManager2.h"
#include "menus/SceneLoadingBar.h"
#include "menus/home/FormFight.h"
#include "menus/home/FromMainMenu.h"
#include "menus/settings/PopUpSetting.h"
#include "store/PopUpDailyRewards.h"

// Frames and memory in a real window, where a player goes from the home screen. Run each alone, so that what it
// reads is the first of the process and its peak its own; bench/side_by_side.py runs them for two builds at once.
namespace {

/// Processor time of the whole process, the driver's drawing threads with it.
double ProcessMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The veteran's menus in a window, each frame stepped and drawn as the game does.
class WindowedMenus {
public:
    WindowedMenus() {
        Memory::HandLargeBlocksBackAtOnce();
        Log::SetThreshold(Log::Level::Warning);
        Until([] { return GUIManager2::instance() && !SceneLoadingBar::isShown; }, 60);
    }

    /// Milliseconds, from the step to the picture's swap.
    double Frame() {
        LongestFrame frame;
        Frame(frame);
        return frame.ms;
    }

    /// With `first` done as the frame begins, as a tap is.
    void Frame(LongestFrame& longest, const std::function<void()>& first = {}) {
        const auto start = std::chrono::steady_clock::now();
        if (first) first();
        driver.Step();
        window.Present(0);
        longest.Take(start, std::chrono::steady_clock::now());
    }

    /// The longest frame of the next `seconds` of game time.
    double Longest(double seconds) { return Frames(seconds).ms; }

    /// The next `seconds` of game time, `first` done at the start of the first frame; with a `name`, counted under
    /// callgrind, each frame in a dump of its own.
    LongestFrame Frames(double seconds, const std::string& name = "", const std::function<void()>& first = {}) {
        LongestFrame longest;
        CountInstructions(!name.empty());
        for (int frame = 0; frame < FramesOf(seconds); ++frame) {
            Frame(longest, frame == 0 ? first : std::function<void()>());
            if (!name.empty()) DumpInstructions(Format("{} frame {}", name, frame).c_str());
        }
        CountInstructions(false);
        return longest;
    }

    void Until(const std::function<bool()>& holds, double limitSeconds) {
        for (int frame = 0; !holds(); ++frame) {
            if (frame > FramesOf(limitSeconds)) throw std::runtime_error("the menus did not get there");
            Frame();
        }
    }

    /// Back on the home screen, with nothing over it.
    void GoHome() {
        GUIManager2::instance()->ClearPopUpStack();
        if (GUIManager2::formCurrent != GUIManager2::instance()->fromMainMenu) FormBase2::HomeForm();
    }

    // Made before the game, so that the game draws into it.
    Display window{"Brawlvane", Display::Mode::Window};
    std::ostringstream output;
    Driver driver{{.save = Resources::ProjectFolder() + "/tests/saves/veteran.json"}, output};
};

constexpr double kSettleSeconds = 4;
constexpr double kOpenSeconds = 1.5;

/// Opens each screen that the home screen leads to (the galaxy straight, as well as the fight button's modes on the
/// way to it), in the order a player might, and comes back home between them.
/// For each: the longest frame from the tap, the tap's own frame included, until it has faded in and run a while
/// (`NAMEMs`, budget 25 ms), and the peak resident memory meanwhile (`NAMEMiB`, budget 220 MiB); `homeMiB` is the
/// home screen's before any, and `homeAfterMiB` its peak once every screen has been opened. The clock's
/// times at which each longest frame began and ended (`NAMEBeginS`, `NAMEEndS`) key a `perf record -k CLOCK_MONOTONIC`
/// of the run, and under callgrind these frames alone are counted, one dump each.
void ScreensInAWindow(benchmark::State& state) {
    WindowedMenus menus;
    const std::pair<const char*, std::function<void()>> screens[] = {
        {"heroes", FromMainMenu::OpenFormHero},   {"store", FromMainMenu::OpenPopUpStore},
        {"quests", FromMainMenu::OpenPopUpQuest}, {"inventory", FromMainMenu::OpenPopUpInventory},
        {"cubes", FromMainMenu::OpenFormCube},    {"galaxy", FormFight::OpenFormGalaxy2},
        {"modes", FromMainMenu::OpenFormFight},
    };
    for (auto _ : state) {
        menus.GoHome();
        ResetPeak();
        state.counters["homeMs"] = menus.Longest(kSettleSeconds);
        state.counters["homeMiB"] = MemoryMiB("VmHWM");
        double worst = 0, most = 0;
        for (const auto& [name, open] : screens) {
            ResetPeak();
            const LongestFrame longest = menus.Frames(kOpenSeconds, name, open);
            const double peak = MemoryMiB("VmHWM");
            state.counters[std::string(name) + "Ms"] = longest.ms;
            state.counters[std::string(name) + "BeginS"] = longest.beginS;
            state.counters[std::string(name) + "EndS"] = longest.endS;
            state.counters[std::string(name) + "MiB"] = peak;
            worst = std::max(worst, longest.ms);
            most = std::max(most, peak);
            menus.GoHome();
            menus.Longest(kSettleSeconds);
        }
        ResetPeak();
        menus.Longest(kSettleSeconds);
        state.counters["homeAfterMiB"] = MemoryMiB("VmHWM");
        state.counters["worstMs"] = worst;
        state.counters["mostMiB"] = most;
    }
}
BENCHMARK(ScreensInAWindow)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The home screen with the daily reward's popup over it, as a new day's first launch shows it, once it has faded
/// in, and the home screen alone: the median frame on the clock (`medianMs`, `withoutMedianMs`) and the processor
/// time of a frame, the driver's threads with it (`cpuMs`, `withoutCpuMs`), which a busy machine affects less.
void DailyPopupInAWindow(benchmark::State& state) {
    constexpr int kFrames = 150;
    WindowedMenus menus;
    menus.GoHome();
    menus.Longest(kSettleSeconds);
    const auto measure = [&](const std::string& prefix) {
        menus.Longest(1);
        std::vector<double> times;
        const double startCpu = ProcessMilliseconds();
        for (int frame = 0; frame < kFrames; ++frame) times.push_back(menus.Frame());
        state.counters[prefix + "CpuMs"] = (ProcessMilliseconds() - startCpu) / kFrames;
        std::ranges::sort(times);
        state.counters[prefix + "MedianMs"] = times[times.size() / 2];
    };
    for (auto _ : state) {
        PopUpDailyRewards::instance()->Open();
        measure("with");
        menus.GoHome();
        measure("without");
    }
}
BENCHMARK(DailyPopupInAWindow)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The peak resident memory of watch mode, over its first rounds (`peakMiB`, budget 220 MiB), and of the menus it
/// comes back to.
void WatchModeInAWindow(benchmark::State& state) {
    constexpr int kRounds = 3;
    WindowedMenus menus;
    for (auto _ : state) {
        ResetPeak();
        PopUpSetting::OpenPopUpWatch();
        for (int round = 0; round < kRounds; ++round) {
            menus.Until([] { return GameManager::instance() && GameManager::isGameStarted; }, 120);
            menus.Until([] { return !GameManager::isGameStarted; }, 600);
        }
        state.counters["peakMiB"] = MemoryMiB("VmHWM");
        state.counters["nowMiB"] = MemoryMiB("VmRSS");
    }
}
BENCHMARK(WatchModeInAWindow)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
