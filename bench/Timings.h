#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

/// The times of single runs of something, given as the median and the 99th percentile, on the clock and in the
/// thread's own processor time, which leaves out the time that a busy machine gives to other work.
class Timings {
public:
    template <class Work>
    void Time(const Work& work) {
        const auto start = std::chrono::steady_clock::now();
        const double startCpu = ThreadMilliseconds();
        work();
        cpuMilliseconds_.push_back(ThreadMilliseconds() - startCpu);
        milliseconds_.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    void Report(benchmark::State& state) {
        Report(state, milliseconds_, "");
        Report(state, cpuMilliseconds_, "Cpu");
    }

private:
    static double ThreadMilliseconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }

    static void Report(benchmark::State& state, std::vector<double>& times, const std::string& kind) {
        std::ranges::sort(times);
        state.counters["median" + kind + "Ms"] = times.at(times.size() / 2);
        state.counters["p99" + kind + "Ms"] = times.at(times.size() * 99 / 100);
    }

    std::vector<double> milliseconds_;
    std::vector<double> cpuMilliseconds_;
};
