#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "engine/scene/Time.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BENCH_HAS_CALLGRIND 1
#endif

/// A fixed step a frame, as the game steps.
constexpr int kFramesPerSecond = static_cast<int>(1 / Time::kFixedDelta + 0.5f);
inline int FramesOf(double seconds) { return static_cast<int>(seconds * kFramesPerSecond); }

/// Of this process, in MiB: the resident memory now (`VmRSS`), or the most since the last reset (`VmHWM`).
inline double MemoryMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return 0;
}

/// The peak that MemoryMiB("VmHWM") gives starts again from what is resident now.
inline void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

/// The longest of some frames: how long it took, which of them it was, and when it began and ended on the clock, in
/// seconds, for a `perf record -k CLOCK_MONOTONIC` of the whole run to be read over that frame alone; and the median
/// of them all.
struct LongestFrame {
    double ms = 0, beginS = 0, endS = 0;
    int index = -1, count = 0;
    std::vector<double> all;

    void Take(std::chrono::steady_clock::time_point begin, std::chrono::steady_clock::time_point end) {
        const double took = std::chrono::duration<double, std::milli>(end - begin).count();
        all.push_back(took);
        if (took > ms) {
            ms = took;
            index = count;
            beginS = std::chrono::duration<double>(begin.time_since_epoch()).count();
            endS = std::chrono::duration<double>(end.time_since_epoch()).count();
        }
        ++count;
    }

    double Median() {
        std::ranges::sort(all);
        return all.empty() ? 0 : all[all.size() / 2];
    }
};

/// Under callgrind, run with `--instr-atstart=no`, counts instructions from here on or no longer; elsewhere nothing.
inline void CountInstructions(bool isOn) {
#if BENCH_HAS_CALLGRIND
    if (isOn) {
        CALLGRIND_START_INSTRUMENTATION;
    } else {
        CALLGRIND_STOP_INSTRUMENTATION;
    }
#else
    (void)isOn;
#endif
}

/// Under callgrind, writes what was counted since the last dump into a dump of its own, named `what`.
inline void DumpInstructions([[maybe_unused]] const char* what) {
#if BENCH_HAS_CALLGRIND
    CALLGRIND_DUMP_STATS_AT(what);
#endif
}
